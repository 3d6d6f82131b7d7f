/*
 * Draws floats and integers from the generator in the current EngineState. Each draw advances it,
 * so the order of calls matters to a replay as much as the seed.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineState.h"

namespace engine {

std::mt19937& Random::Generator() {
    return EngineState::Current().random.generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    // An empty or reversed range returns without using up a draw.
    if (max <= min) {
        return min;
    }
    // Draw on a closed grid so both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so t reaches both 0 and 1.
    std::uniform_int_distribution<std::uint32_t> dist(0, kSteps);
    float t = static_cast<float>(dist(Generator())) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Generator());
}

}  // namespace engine
