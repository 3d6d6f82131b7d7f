// Checked reads of whole numbers from JSON: a value that does not fit the field is refused
// with a json exception, never converted (which would be undefined behaviour).
#pragma once

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

template <class T>
T CheckedInteger(const nlohmann::json& value) {
    static_assert(std::is_integral_v<T>);
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                      : value.is_number_integer()
                          ? value.get<std::int64_t>() >=
                                    static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                (value.get<std::int64_t>() < 0 ||
                                 static_cast<std::uint64_t>(value.get<std::int64_t>()) <=
                                     static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                          : false;
    if (!fits) {
        throw nlohmann::json::other_error::create(502, "a whole number out of range", &value);
    }
    return static_cast<T>(value.get<std::int64_t>());
}

// A float of sane size (|v| <= 1e9); NaN and huge values are refused.
inline float CheckedFloat(const nlohmann::json& value) {
    if (!value.is_number() || !(std::abs(value.get<double>()) <= 1e9)) {
        throw nlohmann::json::other_error::create(503, "a number out of range", &value);
    }
    return value.get<float>();
}

}  // namespace engine
