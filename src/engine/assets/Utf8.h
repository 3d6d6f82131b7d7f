// Reads UTF-8 text as code points, for drawing captions in Latin and Cyrillic.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code points of `text`; a malformed or truncated sequence, an overlong form or a
    // surrogate becomes one U+FFFD and decoding goes on with the next byte.
    static std::vector<char32_t> Decode(std::string_view text);
};

}  // namespace engine
