// Makes a smaller copy of a picture for drawing it at that size: each new pixel is the exact
// area average of the pixels it covers, weighted by alpha, so see-through edges keep their
// colour instead of darkening. Sampled one texel a pixel, it is as sharp as the picture allows.
#pragma once

#include "engine/assets/Image.h"

namespace engine {

// `image` resized to `width` x `height`, each no larger than the image's own (and at least 1).
Image Downscale(const Image& image, int width, int height);

}  // namespace engine
