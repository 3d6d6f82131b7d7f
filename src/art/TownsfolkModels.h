// The people of the town as models a player can tell apart at a glance: every townsperson
// has a silhouette of their own (hats, robes, beards, tools) in their portrait's colour, and
// every character is drawn at the one size that makes a figure readable on a phone.
#pragma once

#include <string>

#include "art/MeshLibrary.h"

namespace engine {
class AssetRegistry;
}

namespace art {

class TownsfolkModels {
public:
    // How much bigger than the town's buildings' scale the characters are drawn: at the level
    // camera's lens a figure then stands about 55 CSS pixels tall on a 390 x 844 phone. Their
    // contact volumes keep their size; only the models grow.
    static constexpr float kCharacterScale = 2.1f;
    // The figures of the model library (heroes, enemies, the shared person) are made at their
    // own size already; this brings them, and each of their moving parts, to the same size.
    static constexpr float kFigureGrowth = kCharacterScale / MeshLibrary::kFigureSize;

    // Adds "person<N>" for each townsperson number and brings the heroes', enemies' and the
    // shared person model (already in `assets`) to the characters' size.
    static void AddTo(engine::AssetRegistry& assets);
    // The model of townsperson `number`; the shared "person" for nobody in particular.
    static std::string MeshOf(int number);
};

}  // namespace art
