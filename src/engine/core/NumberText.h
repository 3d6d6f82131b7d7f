// Numbers as the game shows and stores them in text, written with C formatting so that no
// stream is needed; each form matches what a default or fixed stream would print.
#pragma once

#include <string>

namespace engine {

class NumberText {
public:
    // Six significant digits, the shorter of fixed and exponent form ("0.25", "1e+07"): a
    // stream's default for floating-point numbers.
    static std::string General(double value);
    // Exactly `decimals` digits after the point ("59.94"); decimals must be 0 to 9.
    static std::string Fixed(double value, int decimals);
};

}  // namespace engine
