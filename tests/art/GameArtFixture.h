// The registry filled with the game's art, made once for the tests that draw or play it.
#pragma once

#include "art/Artwork.h"
#include "engine/assets/AssetRegistry.h"

inline const engine::AssetRegistry& GameAssets() {
    static const engine::AssetRegistry assets = [] {
        engine::AssetRegistry filled;
        art::Artwork::AddTo(filled);
        return filled;
    }();
    return assets;
}
