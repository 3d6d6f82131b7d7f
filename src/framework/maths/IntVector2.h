// A pair of whole numbers: grid cells, counts and sizes that must not pick up rounding.
#pragma once

struct IntVector2 {
    int X = 0;
    int Y = 0;

    static constexpr IntVector2 Zero() { return {0, 0}; }

    bool operator==(const IntVector2&) const = default;
};
