// How a renderer draws: with its shortcuts (the lawn as the clear colour and the sky beside
// it, the ground under it left out, kept frames, nearest sampling of texel-for-pixel quads,
// opaque quads unblended, regrouped interface runs, culling), or along the plain path that
// draws every piece in full every frame, against which the shortcuts are checked.
#pragma once

namespace engine {

enum class RenderPath { Shortcuts, Plain };

}  // namespace engine
