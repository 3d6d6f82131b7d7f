/*
 * Checks the random draws, weighted choices, shuffle and percentage sums of MathHelpers. The
 * fixture tests all draw from one engine generator that is put back to a fixed seed before each of
 * them, so a count that falls inside its tolerance once does so on each run. Tests that compare
 * whole sequences reseed again halfway and replay the stream. The sums at the end draw nothing and
 * therefore need no fixture.
 */
#include "framework/helpers/MathHelpers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reseeds the engine's generator so the statistical checks below are reproducible.
class MathHelpersTest : public ::testing::Test {
protected:
    // Runs before each test body, so a test's numbers do not depend on which tests ran before it
    // or how much they drew.
    void SetUp() override { engine::Random::Seed(12345u); }
};

// A multiple of the 36 values in 10..45, so each of them is expected 1000 times.
constexpr int kDraws = 36000;

TEST_F(MathHelpersTest, IntRangeIncludesBothEnds) {
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[MathHelpers::GetRandomNumber(10, 45)];
    }
    // The map is ordered by key, so its first and last entries are the lowest and highest values
    // drawn. With 45 - 10 + 1 = 36 distinct keys there is no gap between them.
    EXPECT_EQ(counts.begin()->first, 10);
    EXPECT_EQ(counts.rbegin()->first, 45);
    EXPECT_EQ(counts.size(), 36u);
    // About one draw in 36 for the top value.
    EXPECT_NEAR(counts[45], kDraws / 36, 150);
}

TEST_F(MathHelpersTest, IntRangeDegenerateCases) {
    struct Case {
        int min, max, expected;
    };
    const std::vector<Case> cases = {
        {10, 10, 10},
        {1, 0, 0},  // min one above max gives max
        {5, 2, 2},  // further above still gives max, no failure
        {-3, -3, -3},
    };
    for (const Case& c : cases) {
        // Repeated because one draw could give the expected value by luck.
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(MathHelpers::GetRandomNumber(c.min, c.max), c.expected)
                << c.min << ".." << c.max;
        }
    }
}

TEST_F(MathHelpersTest, IntRangeAtTheTopOfTheIntegersStaysInRange) {
    // A range that computed max + 1 as an int would overflow here.
    const int top = std::numeric_limits<int>::max();
    for (int i = 0; i < 200; ++i) {
        int v = MathHelpers::GetRandomNumber(top - 1, top);
        EXPECT_TRUE(v == top - 1 || v == top) << v;
    }
}

TEST_F(MathHelpersTest, RandomDrawsLikeGetRandomNumber) {
    std::vector<int> first, second;
    for (int i = 0; i < 50; ++i) {
        first.push_back(MathHelpers::GetRandomNumber(0, 1000));
    }
    // Puts the stream back to the SetUp seed, so the next 50 draws must repeat the first 50. This
    // holds only while Rnd() is the very generator that the engine seeds.
    MathHelpers::Rnd().seed(12345u);
    for (int i = 0; i < 50; ++i) {
        second.push_back(MathHelpers::Random(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST_F(MathHelpersTest, IntegerDrawsComeFromTheEnginesSeededGenerator) {
    engine::Random::Seed(99u);
    std::vector<int> drawn;
    for (int i = 0; i < 20; ++i) {
        drawn.push_back(MathHelpers::GetRandomNumber(0, 1000));
    }
    // The reference list is computed here and not written as literals, because the standard leaves
    // the algorithm of uniform_int_distribution to each library. A new distribution per draw means
    // no state is carried over between draws.
    std::mt19937 seeded(99u);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) {
        expected.push_back(std::uniform_int_distribution<int>(0, 1000)(seeded));
    }
    EXPECT_EQ(drawn, expected);
    // Interleaved draws share one stream: an engine draw moves the integer draws on.
    engine::Random::Seed(99u);
    engine::Random::Range(0.0f, 1.0f);
    // expected.front() is what seed 99 gives when nothing was drawn before it.
    EXPECT_NE(MathHelpers::GetRandomNumber(0, 1000), expected.front());
}

TEST_F(MathHelpersTest, FloatRangeStaysWithinBothEnds) {
    for (int i = 0; i < 1000; ++i) {
        float v = MathHelpers::GetRandomNumber(1.05f, 190.0f);
        EXPECT_GE(v, 1.05f);
        EXPECT_LE(v, 190.0f);
    }
    EXPECT_FLOAT_EQ(MathHelpers::GetRandomNumber(2.5f, 2.5f), 2.5f);
}

TEST_F(MathHelpersTest, FloatWeightsChooseInProportion) {
    // The weights add up to 4, so 4000 draws should give "a" about 4000 * 1/4 = 1000 times and "c"
    // about 3000 times. The tolerance of 120 is more than four standard deviations (about 27
    // each).
    const std::vector<WeightObject<std::string>> list = {{"a", 1.0f}, {"b", 0.0f}, {"c", 3.0f}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[MathHelpers::GetByWeight(list)];
    }
    EXPECT_NEAR(counts["a"], 1000, 120);
    EXPECT_NEAR(counts["c"], 3000, 120);
    // Weight 0 behind a positive weight is reachable only by a draw of exactly its sum.
    EXPECT_LT(counts["b"], 5);
}

TEST_F(MathHelpersTest, IntWeightsChooseInProportion) {
    const std::vector<WeightIntObject<int>> list = {{1, 1}, {2, 0}, {3, 3}};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[MathHelpers::GetByWeight(list)];
    }
    EXPECT_NEAR(counts[1], 1000, 120);
    EXPECT_NEAR(counts[3], 3000, 120);
    // Stricter than the float case: an integer weight of 0 behind a positive one must never be
    // drawn.
    EXPECT_EQ(counts[2], 0);
}

TEST_F(MathHelpersTest, IntWeightZeroAtTheHeadIsChosenOnlyWhenAllAreZero) {
    const std::vector<WeightIntObject<int>> headZero = {{1, 0}, {2, 5}};
    // A total of 0 still yields the first entry, object 1, and not the default object 0 that an
    // empty list gives.
    const std::vector<WeightIntObject<int>> allZero = {{1, 0}, {2, 0}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(MathHelpers::GetByWeight(headZero), 2);
        EXPECT_EQ(MathHelpers::GetByWeight(allZero), 1);
    }
}

TEST_F(MathHelpersTest, WeightedChoiceOfEmptyListGivesDefaultObject) {
    EXPECT_EQ(MathHelpers::GetByWeight(std::vector<WeightObject<const char*>>{}), nullptr);
    EXPECT_EQ(MathHelpers::GetByWeight(std::vector<WeightIntObject<int>>{}), 0);
    EXPECT_EQ(MathHelpers::GetByWeight(std::vector<WeightObject<std::string>>{{"only", 2.0f}}),
              "only");
}

TEST_F(MathHelpersTest, ShuffleKeepsTheNumbersAndLeavesInputAlone) {
    // 1 and 5 appear twice, so the sorted comparison also notices a lost or doubled duplicate.
    const std::vector<int> input = {5, 1, 4, 1, 9, 2, 6, 5, 3};
    const std::vector<int> copy = input;
    bool orderChanged = false;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> shuffled = MathHelpers::GetShuffled(input);
        // A single shuffle may happen to return the input order, so only one differing round out
        // of 20 is required.
        orderChanged |= shuffled != input;
        std::sort(shuffled.begin(), shuffled.end());
        std::vector<int> sorted = input;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(shuffled, sorted);
    }
    EXPECT_TRUE(orderChanged);
    EXPECT_EQ(input, copy);
    EXPECT_TRUE(MathHelpers::GetShuffled({}).empty());
}

TEST(MathHelpersSums, LerpPercentAndByPercent) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // Lerp does not clamp: 2 + (4 - 2) * 1.5 = 5, and a factor of -1 gives 0. Percent with two
    // arguments may pass 100 but not fall below 0, and a base of 0 gives 0. With three arguments
    // it is the position between two ends, held to 0..100: (12.5 - 10) / (20 - 10) is 25, while
    // equal ends give 0.
    const std::vector<Case> cases = {
        {"Lerp(2, 4, 1.5)", MathHelpers::Lerp(2, 4, 1.5f), 5.0f},
        {"Lerp(2, 4, 0)", MathHelpers::Lerp(2, 4, 0), 2.0f},
        {"Lerp(2, 4, -1)", MathHelpers::Lerp(2, 4, -1), 0.0f},
        {"Percent(200, 50)", MathHelpers::Percent(200, 50), 25.0f},
        {"Percent(200, -5)", MathHelpers::Percent(200, -5), 0.0f},
        {"Percent(50, 100)", MathHelpers::Percent(50, 100), 200.0f},
        {"Percent(0, 5)", MathHelpers::Percent(0, 5), 0.0f},
        {"Percent(10, 20, 25)", MathHelpers::Percent(10, 20, 25), 100.0f},
        {"Percent(10, 20, 5)", MathHelpers::Percent(10, 20, 5), 0.0f},
        {"Percent(10, 20, 12.5)", MathHelpers::Percent(10, 20, 12.5f), 25.0f},
        {"Percent(10, 10, 10)", MathHelpers::Percent(10, 10, 10), 0.0f},
        {"ByPercent(80, 25)", MathHelpers::ByPercent(80, 25), 20.0f},
        {"ByPercent(80, 150)", MathHelpers::ByPercent(80, 150), 120.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    }
}

}  // namespace
