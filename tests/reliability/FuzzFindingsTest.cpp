// Inputs the fuzzers found (in fixtures/reliability/) and their near relatives: each must be
// refused with a message, never crash or read a number that does not fit its type.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/InputRecording.h"
#include "level/data/LevelData.h"

namespace {

// RUVA_FIXTURES comes from the build as a string; making it a path first is what lets / join the
// folder name.
const std::filesystem::path kFixtures = std::filesystem::path(RUVA_FIXTURES) / "reliability";

TEST(FuzzFindingsTest, ReplayFilesWithNumbersTooBigForTheirFieldsAreRefused) {
    for (const char* fixture : {"replay-seed-out-of-range.json", "replay-version-out-of-range.json",
                                "replay-touch-phase-out-of-range.json"}) {
        SCOPED_TRACE(fixture);
        std::string error;
        EXPECT_FALSE(engine::InputRecording::Load(kFixtures / fixture, error).has_value());
        // The message must name the file, so that a refused replay can be traced among many.
        EXPECT_NE(error.find(fixture), std::string::npos) << error;
    }
    // Every whole-number field of a frame, too.
    const std::string head = R"({"version": 1, "seed": 1, "frameTime": 0.02, "frames": [)";
    // Each frame is well-formed JSON with one bad number, so a refusal can only come from that
    // number. 1e30 is beyond even a 64-bit integer (about 9.2e18), and converting it unchecked
    // would be undefined behaviour.
    const std::vector<std::string> frames = {
        R"({"down": [1e30], "held": false, "pos": [0, 0]})",
        R"({"up": [-1e30], "held": false, "pos": [0, 0]})",
        R"({"held": true, "pos": [0, 0], "touches": [[1e30, 0, 0, 0, 0, 0]]})",
        R"({"held": true, "pos": [0, 0], "touches": [[0, 0, 0, 0, 0, 1e30]]})",
    };
    for (const std::string& frame : frames) {
        SCOPED_TRACE(frame);
        // Fresh for each frame, so a message left by the one before cannot satisfy the check
        // below.
        std::string error;
        // head leaves the frames array and the outer object open; "]}" closes both.
        EXPECT_FALSE(engine::InputRecording::Parse(head + frame + "]}", error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(FuzzFindingsTest, LevelFilesWithTopLevelValuesOfTheWrongKindOrSizeAreRefused) {
    for (const char* fixture : {"level-name-not-text.json", "level-name-and-kind-not-text.json",
                                "level-world-out-of-range.json"}) {
        SCOPED_TRACE(fixture);
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own, and the checks below still need the result.
        LevelLoadResult result;
        EXPECT_NO_THROW(result = LevelData::Load(kFixtures / fixture));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(fixture), std::string::npos) << result.error;
    }
    // A good level but for the value in front of its entries.
    const std::string entries =
        R"("entries": [{"kind": "hero", "hero": 1, "at": [0, 0], "exits": "R"}])";
    // The control case: unless the entries load alone, the refusals below would prove nothing
    // about the added value.
    ASSERT_TRUE(LevelData::Parse("{" + entries + "}", "good.json"));
    for (const char* top :
         {R"("world": "one")", R"("camera": {"height": "high"})", R"("camera": {"pitch": [45]})"}) {
        SCOPED_TRACE(top);
        LevelLoadResult result;
        EXPECT_NO_THROW(
            result = LevelData::Parse("{" + std::string(top) + ", " + entries + "}", "bad.json"));
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
