/*
 * Fills one asset registry by handing it in turn to the pictures, models and sounds, and along the
 * way registers Pose::PartsOf as the function that the registry uses for poses.
 */
#include "art/Artwork.h"

#include "art/AnimalModels.h"
#include "art/HouseModels.h"
#include "art/MeshLibrary.h"
#include "art/PlaceModels.h"
#include "art/Pose.h"
#include "art/SoundSynth.h"
#include "art/SpriteLibrary.h"
#include "art/StreetProps.h"
#include "art/TownsfolkModels.h"
#include "engine/assets/AssetRegistry.h"

namespace art {

void Artwork::AddTo(engine::AssetRegistry& assets) {
    SpriteLibrary::AddTo(assets);
    MeshLibrary::AddTo(assets);
    HouseModels::AddTo(assets);
    PlaceModels::AddTo(assets);
    StreetProps::AddTo(assets);
    AnimalModels::AddTo(assets);
    TownsfolkModels::AddTo(assets);
    assets.SetPose(Pose::PartsOf);
    SoundSynth::AddTo(assets);
}

}  // namespace art
