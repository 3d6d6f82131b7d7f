/*
 * Decodes in one pass: ASCII bytes go straight through, Lead classifies other first bytes, and
 * each continuation byte adds six bits before the finished value is checked.
 */
#include "engine/assets/Utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte opens, and the lowest code point it may encode.
bool Lead(unsigned char c, int& extra, char32_t& value, char32_t& minimum) {
    // Refuses stray continuation bytes, C0 and C1, which could only start overlong forms, and F5
    // upwards, which would exceed U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, value = c & 0x1Fu, minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, value = c & 0x0Fu, minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, value = c & 0x07u, minimum = 0x10000;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        bool ok = Lead(c, extra, value, minimum);
        std::size_t n = 1;
        for (; ok && n <= static_cast<std::size_t>(extra); ++n) {
            if (i + n >= text.size()) {
                ok = false;
                break;
            }
            const auto cc = static_cast<unsigned char>(text[i + n]);
            if ((cc & 0xC0u) != 0x80u) {
                ok = false;
                break;
            }
            // For D0 96, 0x10 shifted by six is 0x400, and adding 0x16 gives U+0416.
            value = (value << 6) | (cc & 0x3Fu);
        }
        ok = ok && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (ok) {
            out.push_back(value);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            // The lead byte and the continuation bytes read so far make one bad sequence.
            out.push_back(kReplacement);
            // n excludes a byte that broke the sequence, so that byte is decoded afresh: D0 41
            // gives U+FFFD, then 'A'. It is at least 1, so the loop moves on.
            i += n;
        }
    }
    return out;
}

}  // namespace engine
