/*
 * Pins the lengths and the alphabet of StringHelper's random strings, with the engine generator
 * reseeded before each test so the sampled results repeat.
 */
#include "framework/helpers/StringHelper.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

class StringHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(4242u); }
};

TEST_F(StringHelperTest, AnsiStringHasOneLetterMoreThanAsked) {
    EXPECT_EQ(StringHelper::GetRandomAnsiString(0).size(), 1u);
    EXPECT_EQ(StringHelper::GetRandomAnsiString(7).size(), 8u);
    // A negative length gives an empty string, without the extra letter.
    EXPECT_TRUE(StringHelper::GetRandomAnsiString(-3).empty());
}

TEST_F(StringHelperTest, LettersRunFromAToYOnly) {
    std::set<char> seen;
    // 5001 letters over 25 possible ones, so each should turn up.
    for (char ch : StringHelper::GetRandomAnsiString(5000)) {
        seen.insert(ch);
    }
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(*seen.begin(), 'a');
    EXPECT_EQ(*seen.rbegin(), 'y');
}

TEST_F(StringHelperTest, RandomStringLengthRunsFromMinPlusOneToMax) {
    std::set<size_t> lengths;
    for (int i = 0; i < 500; ++i) {
        lengths.insert(StringHelper::GetRandomString(3, 7).size());
    }
    // The lower bound is exclusive: 3 itself never appears.
    EXPECT_EQ(lengths, (std::set<size_t>{4, 5, 6, 7}));
}

}  // namespace
