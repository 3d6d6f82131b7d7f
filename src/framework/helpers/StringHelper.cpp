/*
 * Builds strings letter by letter from the engine's random service; the length is drawn first,
 * then one draw follows per letter.
 */
#include "framework/helpers/StringHelper.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Random.h"

std::string StringHelper::GetRandomString(int min, int max) {
    return GetRandomAnsiString(engine::Random::Range(min, max));
}

std::string StringHelper::GetRandomAnsiString(int stringLenght) {
    if (stringLenght < 0) {
        return {};
    }
    // Widening before adding 1 keeps the largest int from overflowing.
    std::string result(static_cast<std::size_t>(stringLenght) + 1, ' ');
    std::generate(result.begin(), result.end(), GetRandomAnsiCodeForEng);
    return result;
}

char StringHelper::GetRandomAnsiCodeForEng() {
    // Codes 97 ('a') up to 122 ('z') excluded.
    return static_cast<char>(engine::Random::Range(97, 122));
}
