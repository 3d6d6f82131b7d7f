// Random play of the real game, from a new game and from each milestone save the walkthrough
// leaves: seeded taps, swipes, two-finger touches, keys, pauses, language and steering
// changes and restarts, with the save files, the dialog counter, the way on and the object
// count checked as it plays, and purposeful taps leading out of the last screen.
#include <filesystem>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/monkey/MonkeyRun.h"
#include "level/data/LevelData.h"
#include "state/FreshGame.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFrames = 20000;

const LevelData& Town() {
    static const LevelData::LoadResult town =
        LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    return *town.data;
}

// A data folder for one run, holding the milestone's saves (none for a new game); of this
// process alone, so runs side by side never share one.
fs::path FolderWith(const std::string& milestone, unsigned seed) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("ruva-monkey-" + milestone + "-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (milestone != "new-game") {
        for (const auto& file :
             fs::directory_iterator(fs::path(RUVA_FIXTURES) / "monkey/milestones" / milestone)) {
            fs::copy_file(file.path(), dir / file.path().filename());
        }
    }
    return dir;
}

class MonkeyPlayTest : public testing::TestWithParam<std::tuple<std::string, unsigned>> {};

TEST_P(MonkeyPlayTest, RandomPlayBreaksNoRuleAndLeadsOn) {
    const auto& [milestone, seed] = GetParam();
    const fs::path dir = FolderWith(milestone, seed);
    MonkeyReport report;
    {
        MonkeyRun run(Town(), gametest::Texts(), dir, seed);
        run.NoWalkthrough();
        report = run.Play(kFrames);
    }
    EXPECT_FALSE(report.failure.has_value()) << *report.failure;
    EXPECT_GE(report.frames, kFrames);
    // The hand gets somewhere: past the screen it started on.
    EXPECT_GE(report.scenesSeen.size(), 2u);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyPlayTest,
                         testing::Combine(testing::Values("new-game", "episode2", "episode3",
                                                          "episode4", "episode7", "completed"),
                                          testing::Values(1u, 2u, 3u)),
                         [](const testing::TestParamInfo<MonkeyPlayTest::ParamType>& info) {
                             std::string name = std::get<0>(info.param) + "_seed" +
                                                std::to_string(std::get<1>(info.param));
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
