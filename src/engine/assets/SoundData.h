// A sound as the mixer plays it: mono samples at a rate, and whether it is made to loop.
#pragma once

#include <vector>

namespace engine {

struct SoundData {
    std::vector<float> samples;  // mono, -1..1
    int sampleRate = 0;
    bool music = false;  // made to loop seamlessly

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

}  // namespace engine
