/*
 * Checks that NumberText::General and NumberText::Fixed give the same characters as an
 * ostringstream, with the expected text made by the stream at run time instead of listed as
 * literals. Both tests on doubles walk the same value table, so a value added there is checked in
 * general form and at each tested number of decimals.
 */
#include "engine/core/NumberText.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// The texts replace what a stream printed before, in logs and the save codec's text form, so
// each must equal the stream's output for the same number.
constexpr double kValues[] = {0.0,
                              -0.0,
                              0.25,
                              1.0 / 3.0,
                              -2.5,
                              59.995,
                              123456.0,
                              1234567.0,
                              1e-5,
                              3.0e38,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};

TEST(NumberText, GeneralMatchesADefaultStream) {
    for (double value : kValues) {
        std::ostringstream stream;
        stream << value;
        // Comparing text rather than numbers lets -0.0 and NaN be checked: -0.0 equals 0.0 as a
        // number, and NaN equals nothing.
        EXPECT_EQ(engine::NumberText::General(value), stream.str()) << value;
    }
}

TEST(NumberText, GeneralOfAFloatMatchesTheFloatStreamed) {
    for (float value : {0.1f, 0.25f, 16.5f, -1e-7f, 3.4e38f}) {
        std::ostringstream stream;
        stream << value;
        EXPECT_EQ(engine::NumberText::General(value), stream.str()) << value;
    }
}

TEST(NumberText, FixedMatchesAFixedStream) {
    for (int decimals : {0, 2, 9}) {
        for (double value : kValues) {
            std::ostringstream stream;
            // With std::fixed the precision counts digits after the point, so the largest double
            // prints 309 integer digits, and 319 characters at 9 decimals.
            stream << std::fixed << std::setprecision(decimals) << value;
            EXPECT_EQ(engine::NumberText::Fixed(value, decimals), stream.str())
                << value << " with " << decimals << " decimals";
        }
    }
}

}  // namespace
