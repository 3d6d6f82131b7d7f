// The top face of a flat ground model (a lawn under the whole town): when a placed copy of it
// covers the picture (all of it, or all but where only sky shows) the frame is cleared to its
// colour instead of shading it, and only the markings lying on it are drawn, which saves a
// screen of fragments a frame.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/MeshData.h"

namespace engine {

struct GroundCover {
    float height = 0.0f;  // model units
    glm::vec2 lo{0.0f};   // x/z corners of the face, model units
    glm::vec2 hi{0.0f};
    glm::vec4 color{1.0f};  // the face's vertex colour (alpha: how much the tint applies)
    int baseVertices = 0;   // the first vertices: the face and all at or under its height

    // The cover of `mesh`: one colour's upward face spanning the mesh's whole x/z extent at
    // its highest such height. Reorders `mesh.vertices` so the base comes first and the
    // markings above it after. None when no face spans the whole extent.
    static std::optional<GroundCover> Of(MeshData& mesh);

    // How a placed copy's face lies in one picture.
    struct Sight {
        float height = 0.0f;                 // the face's world height
        std::array<glm::vec2, 4> corners{};  // the face's world x/z corners, in order
        // The rest of the picture, where the face does not show: triangles (three corners
        // each) in device coordinates. Empty when the face fills every pixel.
        std::vector<glm::vec2> sky;

        // Whether the world point at x/z `at` lies over or under the face.
        bool Over(glm::vec2 at) const;
    };

    // How the face of a copy placed at `model` lies in `viewProjection`'s picture seen from
    // `eye`, when it covers every pixel between the near and far planes or all but a part
    // smaller than its own where any ray misses it; for the latter the eye must be over the
    // face, so nothing under the face shows beside it. None otherwise (a tilted copy, seen
    // from below or from beside the face, too little of it in view).
    std::optional<Sight> Covers(const glm::mat4& model, const glm::mat4& viewProjection,
                                const glm::vec3& eye) const;
};

}  // namespace engine
