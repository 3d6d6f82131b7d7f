// The random player's hand: turns a seeded random source into the input a person could give
// a phone or a keyboard (taps anywhere or on a shown button, bursts of quick taps on one,
// swipes of any length and speed, two-finger touches, the back key, arrow keys, idle
// moments) as input frames to play in turn.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/InputFrame.h"

namespace engine {
class Scene;
}

class MonkeyHand {
public:
    explicit MonkeyHand(std::uint32_t seed) : _random(seed) {}

    // The frames of one random gesture for the scene as it is now; never empty.
    std::vector<engine::InputFrame> Gesture(engine::Scene& scene);
    // A tap on one of the buttons a tap would reach now, or the back key when none is shown:
    // what a player who wants to move on would do.
    std::vector<engine::InputFrame> LeadOn(engine::Scene& scene);

    // A whole number in [0, n); n must be positive.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }
    // True with the given chance in [0, 1].
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }

private:
    glm::vec2 AnyPoint();
    std::vector<engine::InputFrame> TapAt(glm::vec2 pixels);
    std::vector<engine::InputFrame> TapButton(engine::Scene& scene);
    std::vector<engine::InputFrame> Burst(engine::Scene& scene);
    std::vector<engine::InputFrame> Swipe();
    std::vector<engine::InputFrame> TwoFingers();
    std::vector<engine::InputFrame> Keys();
    std::vector<engine::InputFrame> Idle();

    std::mt19937 _random;
};
