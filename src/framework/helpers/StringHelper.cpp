/*
 * Random strings are built in a chain: a length is drawn, then each position is filled by its own
 * letter draw. Words copies no characters; its views point into the caller's text, which must
 * outlive them.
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
    // The extra character means a length of 0 still yields one letter.
    std::string result(static_cast<std::size_t>(stringLenght) + 1, ' ');
    std::generate(result.begin(), result.end(), GetRandomAnsiCodeForEng);
    return result;
}

char StringHelper::GetRandomAnsiCodeForEng() {
    // Codes 97 ('a') up to 122 ('z') excluded.
    return static_cast<char>(engine::Random::Range(97, 122));
}

std::vector<std::string_view> StringHelper::Words(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\v\f";
    std::vector<std::string_view> words;
    for (std::size_t at = text.find_first_not_of(kSpaces); at != std::string_view::npos;) {
        // The last word has no space after it, so the search gives npos and min cuts it to the
        // text size: in "ab cd" the second word runs from 3 to 5.
        const std::size_t end = std::min(text.find_first_of(kSpaces, at), text.size());
        words.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(kSpaces, end);
    }
    return words;
}
