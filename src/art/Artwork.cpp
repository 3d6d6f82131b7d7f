#include "art/Artwork.h"

#include <optional>
#include <string>

#include "art/MeshLibrary.h"
#include "art/Pose.h"
#include "art/SoundSynth.h"
#include "art/SpriteLibrary.h"
#include "art/TownsfolkModels.h"
#include "engine/assets/AssetRegistry.h"

namespace art {

void Artwork::AddTo(engine::AssetRegistry& assets) {
    assets.AddSpritePrefix(SpriteLibrary::kStoryPrefix, SpriteLibrary::MakeStoryPage);
    // Every other name is looked up by its keywords.
    assets.AddSpritePrefix("", SpriteLibrary::Make);
    MeshLibrary::AddTo(assets);
    TownsfolkModels::AddTo(assets);
    assets.SetPose(Pose::PartsOf);
    // Every clip name gets a sound: one of the effects or tunes, or a blip.
    assets.AddSoundPrefix("", [](const std::string& clipName) {
        return std::optional<engine::SoundData>(SoundSynth::Make(clipName));
    });
}

}  // namespace art
