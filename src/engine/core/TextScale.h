// How much larger than designed the player wants the interface's labels: 1 draws them as
// designed. A label grows by it only as far as its box holds the words (Font::ShownSize).
#pragma once

namespace engine {

class TextScale {
public:
    static float Get();
    // Values below 1 are taken as 1: the designed sizes are already the smallest readable.
    static void Set(float scale);
};

}  // namespace engine
