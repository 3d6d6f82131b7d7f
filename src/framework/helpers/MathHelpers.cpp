/*
 * Draws whole numbers and shuffles with the engine's shared generator, and works out percentages.
 * Every draw through Rnd advances that one sequence, so adding or reordering draws changes what
 * later callers get from the same seed.
 */
#include "framework/helpers/MathHelpers.h"

#include <algorithm>
#include <limits>

std::mt19937& MathHelpers::Rnd() {
    return engine::Random::Generator();
}

int MathHelpers::GetRandomNumber(int min, int max) {
    // An empty range (min above max) gives max, as the inclusive draw clamped to max would.
    if (min > max) {
        return max;
    }
    // The distribution includes both ends but requires min <= max, which the test above ensures.
    return std::uniform_int_distribution<int>(min, max)(Rnd());
}

std::vector<int> MathHelpers::GetShuffled(const std::vector<int>& numbers) {
    std::uniform_int_distribution<int> keys(0, std::numeric_limits<int>::max() - 1);
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(numbers.size());
    for (int number : numbers) {
        keyed.emplace_back(keys(Rnd()), number);
    }
    // Sorting by random key gives the random order; numbers with equal keys keep their input
    // order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> result;
    result.reserve(keyed.size());
    for (const auto& entry : keyed) {
        result.push_back(entry.second);
    }
    return result;
}

float MathHelpers::Percent(float fullPercents, float number) {
    if (fullPercents == 0.0f) {
        return 0.0f;
    }
    // For example, 50 of 200 is 50 / 2 = 25; results above 100 are not capped.
    float result = number / (fullPercents / 100.0f);
    return result <= 0.0f ? 0.0f : result;
}

float MathHelpers::Percent(float minNumber, float maxNumber, float number) {
    if (maxNumber == minNumber) {
        return 0.0f;
    }
    float clamped = number;
    if (number < minNumber) {
        clamped = minNumber;
    } else if (number > maxNumber) {
        clamped = maxNumber;
    }
    // With bounds 10 and 30, 15 gives 5 / 0.2 = 25.
    float result = (clamped - minNumber) / ((maxNumber - minNumber) / 100.0f);
    return result <= 0.0f ? 0.0f : result;
}
