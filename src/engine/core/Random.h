// The engine's random service: the engine state's one seeded generator, which every random
// draw of the game comes from, so a headless run with the same seed and input replays
// exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An integer in [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    // A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    // The generator itself, for draws of other distributions.
    static std::mt19937& Generator();
};

}  // namespace engine
