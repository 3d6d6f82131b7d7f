// A model drawn into a picture without a GPU, as the level camera sees it (from +x, looking
// down), lit from above: for the contact sheets of the town's models and for checks that a
// model draws something. Transparent where the model is not.
#pragma once

#include "engine/assets/Image.h"
#include "engine/assets/MeshData.h"

namespace art {

class ModelPreview {
public:
    // `mesh` fitted into a `size` x `size` picture, a little margin left around it.
    static engine::Image Draw(const engine::MeshData& mesh, int size);
    // The share of a picture's pixels the model covers.
    static double Coverage(const engine::Image& picture);
};

}  // namespace art
