// The town's ordinary houses in their variants: each its own walls, roof, shape and storeys,
// so neighbouring houses never look alike. Every variant stands in a unit footprint facing the
// level camera (+x) and takes its size from the level entry.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/MeshData.h"

namespace engine {
class AssetRegistry;
}

namespace art {

class HouseModels {
public:
    enum class Roof { Gable, Hip, Flat };

    // How one house looks: its colours, the walls' height (the roof's comes on top), the roof's
    // shape and what the front shows.
    struct Style {
        glm::vec4 walls;
        glm::vec4 roof;
        float height = 0.9f;
        Roof shape = Roof::Gable;
        int chimneys = 1;
        glm::vec4 shutters{0.0f};  // none when fully transparent
        glm::vec4 awning{0.0f};    // a shop's striped awning over the door; none when clear
    };

    // Adds every variant under its name.
    static void AddTo(engine::AssetRegistry& assets);
    // The variants' names, "house" first.
    static std::vector<std::string> Variants();
    // A house of `style`, built facing +z (the places turn theirs to the camera themselves).
    static engine::MeshData Build(const Style& style);
    // Turns a model built facing +z to face the level camera, which looks from +x.
    static engine::MeshData& FaceTheCamera(engine::MeshData& m);
};

}  // namespace art
