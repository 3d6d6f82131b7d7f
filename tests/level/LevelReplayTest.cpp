// Runs the real program on fixture levels: a written input file is replayed headless from
// the level scene, and the state dump must show where the maze took the hero.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/headless/InputRecording.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using engine::KeyCode;

// At this step the 85 idle frames last 1.7 s, just longer than the intro, and the 150 frames after
// each stop last 3 s.
constexpr double kFrameTime = 0.02;
// The intro holds the level for 1.6 s; the first key comes after it.
constexpr int kIntroFrames = 85;

// Runs the program through the shell and gathers its normal and error output together, so a failed
// run can be shown whole. Returns the exit code, or -1 when the program could not be started or
// was ended by a signal.
int Ruvalife(const std::string& args, std::string& output) {
    const std::string command = std::string(RUVA_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    // Reads to the end before closing, or a program with much to say could block on a full pipe. A
    // line longer than the buffer arrives in pieces, which the appending joins again.
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pipe == nullptr ? -1 : ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Idle frames, then one frame per key of a stop, each key pressed and released.
engine::InputRecording Recording(const std::vector<std::vector<KeyCode>>& stops) {
    engine::InputRecording r;
    // Fixed, so that each run draws the same random numbers.
    r.seed = 3;
    r.frameTime = kFrameTime;
    // Adds empty frames, which are the idle time before the first key.
    r.frames.resize(kIntroFrames);
    for (const std::vector<KeyCode>& keys : stops) {
        for (KeyCode key : keys) {
            // Press and release take a frame each. The stop {Left, Up} thus fills four frames:
            // Left down, Left up, Up down, Up up, so Up arrives while he is already running back.
            engine::InputFrame down;
            down.pressed = {key};
            r.frames.push_back(down);
            engine::InputFrame up;
            up.released = {key};
            r.frames.push_back(up);
        }
        // Long enough to run any corridor of the fixtures to its end.
        r.frames.resize(r.frames.size() + 150);
    }
    return r;
}

// Every component of type `type` anywhere in the dumped scene.
void Collect(const nlohmann::json& object, const std::string& type,
             std::vector<nlohmann::json>& out) {
    // A missing "components" or "children" list counts as empty, so plain objects and leaves need
    // no special case.
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        if (c["type"] == type) {
            out.push_back(c);
        }
    }
    // Parents come before their children, so the results keep the order of the dump.
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        Collect(child, type, out);
    }
}

std::vector<nlohmann::json> Components(const nlohmann::json& dump, const std::string& type) {
    std::vector<nlohmann::json> out;
    for (const auto& root : dump["objects"]) {
        Collect(root, type, out);
    }
    return out;
}

// Looks only at the top of the folder, and throws if the folder does not exist, which fails the
// test.
std::set<std::string> SaveFiles(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& f : fs::directory_iterator(dir)) {
        if (f.path().extension() == ".kfd") {
            names.insert(f.path().filename().string());
        }
    }
    return names;
}

struct ReplayCase {
    const char* name;
    const char* level;
    std::vector<std::vector<KeyCode>> stops;
    float heroX, heroZ;
    float near;  // how far off that point he may stand
    int keys;
    bool won, lost;
    int loseCause;
    // The exact set of save files left behind; one too many fails as surely as one missing.
    std::set<std::string> saves;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelReplayTest : public ::testing::TestWithParam<ReplayCase> {
protected:
    void SetUp() override {
        // The case's name and the process id keep tests that run side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() /
              ("ruva-replay-" + std::string(GetParam().name) + std::to_string(::getpid()));
        // Clears what a broken-off run with the same process id may have left, so that old saves
        // cannot leak in.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replays one input file in a fresh process and returns the state it dumped. Calls within a
    // test share the data folder and the dump's path, so the saves of one run are there for the
    // next unless they are removed.
    nlohmann::json Play(const fs::path& replay, const std::string& extra = {}) {
        const fs::path dump = dir / "state.json";
        std::string output;
        const int status = Ruvalife("--headless --scene 2 --level " + std::string(RUVA_FIXTURES) +
                                        "/level/" + GetParam().level + " --data-dir " +
                                        (dir / "data").string() + " --replay " + replay.string() +
                                        " --dump-state " + dump.string() + " " + extra,
                                    output);
        // EXPECT, since ASSERT cannot leave a function that returns a value. If no dump was
        // written, the parse below throws and fails the test.
        EXPECT_EQ(status, 0) << output;
        std::ifstream in(dump);
        return nlohmann::json::parse(in);
    }

    fs::path dir;
};

TEST_P(LevelReplayTest, TheDumpShowsWhereTheMazeTookTheHero) {
    const ReplayCase& c = GetParam();
    const fs::path replay = dir / "in.json";
    ASSERT_TRUE(Recording(c.stops).Save(replay));
    // The run also records its own input, for the second replay at the end of the test.
    const nlohmann::json dump = Play(replay, "--record " + (dir / "again.json").string());

    EXPECT_EQ(dump["scene"]["index"], 2);
    const auto heroes = Components(dump, "HeroMan");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]["heroNum"], 1);
    // Positions are x, height, z, hence the indices 0 and 2.
    EXPECT_NEAR(heroes[0]["position"][0].get<float>(), c.heroX, c.near);
    EXPECT_NEAR(heroes[0]["position"][2].get<float>(), c.heroZ, c.near);
    const auto controllers = Components(dump, "LevelContoller");
    ASSERT_EQ(controllers.size(), 1u);
    const nlohmann::json& level = controllers[0];
    EXPECT_EQ(level["onPause"], false) << "the intro has gone";
    EXPECT_EQ(level["currentHero"], 1);
    EXPECT_EQ(level["goldKeys"], c.keys);
    EXPECT_EQ(level["won"], c.won);
    EXPECT_EQ(level["lost"], c.lost);
    EXPECT_EQ(level["gameIsEnd"], c.won || c.lost);
    EXPECT_EQ(level["loseCause"], c.loseCause);
    EXPECT_EQ(level["totalTime"], 999.0f) << "no level of the fixtures runs the countdown";
    EXPECT_EQ(SaveFiles(dir / "data"), c.saves);

    // What the replayed run recorded plays again to the same state.
    fs::remove_all(dir / "data");
    // Needs the data folder emptied first, or a win saved by the first run would be loaded by the
    // second. The whole dumps are compared, so the dump must hold nothing that differs between
    // equal runs, such as a clock time.
    EXPECT_EQ(Play(dir / "again.json"), dump);
}

// What a run leaves without a win, whether the level is still going or lost; a win adds the other
// three.
const std::set<std::string> kFirstStart{"gld.kfd"};
const std::set<std::string> kAllFour{"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"};

// The first three cases lengthen one walk by a stop each: to the dead end at z 20 with two keys,
// back and up to x -10 for the third, then through the exit that the keys opened. The fire case
// allows 0.25, a little more than one 0.24 step, because he stops at whichever step first touches
// the fire.
INSTANTIATE_TEST_SUITE_P(
    Program, LevelReplayTest,
    ::testing::Values(ReplayCase{"RightToTheDeadEnd",
                                 "corridors.json",
                                 {{KeyCode::RightArrow}},
                                 0.0f,
                                 20.0f,
                                 1e-3f,
                                 2,
                                 false,
                                 false,
                                 0,
                                 kFirstStart},
                      ReplayCase{"BackAndUpTheQueuedTurn",
                                 "corridors.json",
                                 {{KeyCode::RightArrow}, {KeyCode::LeftArrow, KeyCode::UpArrow}},
                                 -10.0f,
                                 10.0f,
                                 1e-3f,
                                 3,
                                 false,
                                 false,
                                 0,
                                 kFirstStart},
                      ReplayCase{"ThroughTheOpenedExit",
                                 "corridors.json",
                                 {{KeyCode::RightArrow},
                                  {KeyCode::LeftArrow, KeyCode::UpArrow},
                                  {KeyCode::RightArrow}},
                                 -10.0f,
                                 20.0f,
                                 1e-3f,
                                 3,
                                 true,
                                 false,
                                 0,
                                 kAllFour},
                      ReplayCase{"IntoTheFire",
                                 "jumps.json",
                                 {{KeyCode::UpArrow}},
                                 // Burnt where he stepped into the fire's volume.
                                 -2.25f,
                                 0.0f,
                                 0.25f,
                                 0,
                                 false,
                                 true,
                                 3,
                                 kFirstStart}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
