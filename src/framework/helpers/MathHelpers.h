// Random numbers over inclusive ranges, weighted choice, shuffling, percentages and linear
// interpolation: the small sums that save records (filler values) and enemies rely on.
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// An object offered to a weighted draw with a fractional weight.
template <typename T>
struct WeightObject {
    T Obj;
    float Weight;
    WeightObject(T obj, float weight) : Obj(std::move(obj)), Weight(weight) {}
};

// An object offered to a weighted draw with a whole-number weight.
template <typename T>
struct WeightIntObject {
    T Obj;
    int Weight;
    WeightIntObject(T obj, int weight) : Obj(std::move(obj)), Weight(weight) {}
};

class MathHelpers {
public:
    // The engine's one generator, behind integer ranges and shuffling as well; the run's seed
    // (EngineSettings::seed) makes it reproducible.
    static std::mt19937& Rnd();

    // A whole number from min to max, both included; max when min > max.
    static int GetRandomNumber(int min, int max);
    static int Random(int min, int max) { return GetRandomNumber(min, max); }
    // A number from min to max, both included, from the engine's random service.
    static float GetRandomNumber(float min, float max) { return engine::Random::Range(min, max); }

    // The object of an entry drawn in proportion to its weight; a default object for an
    // empty list.
    template <typename T>
    static T GetByWeight(const std::vector<WeightObject<T>>& list);
    template <typename T>
    static T GetByWeight(const std::vector<WeightIntObject<T>>& list);

    // A new list with the same numbers in random order; the input stays as it is.
    static std::vector<int> GetShuffled(const std::vector<int>& numbers);

    // (v1 - v0) * t + v0; t is not clamped, so it extrapolates.
    static float Lerp(float v0, float v1, float t) { return (v1 - v0) * t + v0; }
    // What percentage `number` is of `fullPercents`; never below 0, 0 when the whole is 0.
    static float Percent(float fullPercents, float number);
    // Where `number` lies between the two bounds, in percent; 0 when the bounds coincide.
    static float Percent(float minNumber, float maxNumber, float number);
    // `percents` percent of `fullPercents`.
    static float ByPercent(float fullPercents, float percents) {
        return fullPercents / 100.0f * percents;
    }

private:
    // The first entry whose running weight sum reaches r, or nullptr when none does.
    template <typename Entry>
    static const Entry* FirstReaching(const std::vector<Entry>& list, float r);
    template <typename Entry, typename Draw>
    static auto Choose(const std::vector<Entry>& list, Draw draw) -> decltype(list.front().Obj);
};

template <typename Entry>
const Entry* MathHelpers::FirstReaching(const std::vector<Entry>& list, float r) {
    float sum = 0.0f;
    for (const Entry& entry : list) {
        sum += static_cast<float>(entry.Weight);
        if (sum >= r) {
            return &entry;
        }
    }
    return nullptr;
}

template <typename Entry, typename Draw>
auto MathHelpers::Choose(const std::vector<Entry>& list, Draw draw) -> decltype(list.front().Obj) {
    if (list.empty()) {
        return {};
    }
    // A few attempts, since float rounding can leave the last sum just short of the draw.
    for (std::size_t attempt = 0; attempt < list.size(); ++attempt) {
        if (const Entry* chosen = FirstReaching(list, draw())) {
            return chosen->Obj;
        }
    }
    return list.front().Obj;
}

template <typename T>
T MathHelpers::GetByWeight(const std::vector<WeightObject<T>>& list) {
    float total = 0.0f;
    for (const auto& entry : list) {
        total += entry.Weight;
    }
    return Choose(list, [total] { return engine::Random::Range(0.0f, total); });
}

template <typename T>
T MathHelpers::GetByWeight(const std::vector<WeightIntObject<T>>& list) {
    int total = 0;
    for (const auto& entry : list) {
        total += entry.Weight;
    }
    return Choose(list, [total] { return static_cast<float>(GetRandomNumber(1, total)); });
}
