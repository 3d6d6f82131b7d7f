// The top face of a flat ground model (a lawn under the whole town): when a placed copy of it
// fills the whole picture the frame is cleared to its colour instead of shading it, and only
// the markings lying on it are drawn, which saves a full screen of fragments a frame.
#pragma once

#include <optional>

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

    // The world height of the face of a copy placed at `model` when it fills every pixel of
    // `viewProjection`'s picture between its near and far planes; none otherwise (a tilted
    // copy, an edge in view, seen from below).
    std::optional<float> Fills(const glm::mat4& model, const glm::mat4& viewProjection) const;
};

}  // namespace engine
