// Decoding of captions: valid Latin/Cyrillic/emoji text and every kind of malformed input.
#include "engine/assets/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::Utf8;
// Taken from the decoder's own constant, so these cases check where a replacement appears, not
// which character it is.
constexpr char32_t R = Utf8::kReplacement;

struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // Built from a plain literal, which ends at its first zero byte. A hex escape takes in every
    // hex digit after it, so "\x80" followed by "b" has to be split into two literals.
    std::string bytes;
    std::u32string expected;
};

class Utf8Decode : public testing::TestWithParam<Case> {};

TEST_P(Utf8Decode, GivesTheCodePoints) {
    const auto decoded = Utf8::Decode(GetParam().bytes);
    // Comparing whole strings also catches a replacement too many or too few.
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), GetParam().expected);
}

// The number of replacements matters: E2 82 cut short before "x" gives one R and keeps the "x",
// the three bytes E0 80 AF give one R together, but C0 AF gives one for each byte.
INSTANTIATE_TEST_SUITE_P(Utf8Cases, Utf8Decode,
                         testing::Values(Case{"Empty", "", U""}, Case{"Ascii", "Go!", U"Go!"},
                                         Case{"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", U"При"},
                                         Case{"ThreeBytes", "\xE2\x80\x94", U"\u2014"},
                                         Case{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         Case{"LoneContinuation",
                                              "a\x80"
                                              "b",
                                              {U'a', R, U'b'}},
                                         Case{"TruncatedAtEnd", "a\xD0", {U'a', R}},
                                         Case{"TruncatedBeforeAscii",
                                              "\xE2\x82"
                                              "x",
                                              {R, U'x'}},
                                         Case{"Overlong", "\xC0\xAF", {R, R}},
                                         Case{"OverlongThreeBytes", "\xE0\x80\xAF", {R}},
                                         Case{"Surrogate", "\xED\xA0\x80", {R}},
                                         Case{"AboveUnicode", "\xF4\x90\x80\x80", {R}},
                                         Case{"InvalidLead",
                                              "\xFF"
                                              "A",
                                              {R, U'A'}}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
