/*
 * Checks the command line at two levels. The first tests call CommandLine::Parse in-process and
 * look at the options or the error text it gives back. The rest run the built program through the
 * shell and judge it by exit status, merged output and the files it leaves in a folder named by
 * TempDir. In these runs 0 means success, 2 a refused command line, and 1 a start that failed on a
 * file or folder.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status;
    std::string output;
};

// Runs the real program with `args`, capturing stdout and stderr together.
RunResult Ruvalife(const std::string& args) {
    // The shell splits this string into words, so a path inside `args` must hold no spaces or
    // shell characters.
    const std::string command = std::string(RUVA_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    // Reads to end of file before pclose, so the program can finish writing. A line longer than
    // 511 characters arrives in pieces and is joined again here.
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pipe == nullptr ? -1 : ::pclose(pipe);
    // A failed popen leaves -1, which WIFEXITED rejects, so it comes back as -1 and matches none
    // of the exit codes the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Names a folder but does not create it: a test that puts files there first must call
// create_directories. The process id keeps parallel test processes apart, and the removal clears
// what an earlier run left behind when an ASSERT ended it before its own cleanup.
fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("ruva-cli-" + name + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

// A missing or malformed file makes parse throw, which fails the calling test.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    auto c = CommandLine::Parse({"--headless", "--frames",
                                 "30",         "--data-dir",
                                 "/tmp/x",     "--lang",
                                 "ru",         "--scene",
                                 "3",          "--seed",
                                 "42",         "--fixed-dt",
                                 "0.02",       "--dump-state",
                                 "d.json",     "--record",
                                 "r.json",     "--control",
                                 "dynamic",    "--benchmark-frames",
                                 "200",        "--benchmark-warmup",
                                 "340",        "--benchmark-coverage"},
                                error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->frames, 30);
    EXPECT_EQ(c->dataDir, "/tmp/x");
    EXPECT_EQ(c->lang, "ru");
    EXPECT_EQ(c->scene, 3);
    EXPECT_EQ(c->seed, 42u);
    EXPECT_DOUBLE_EQ(c->fixedDt, 0.02);
    EXPECT_EQ(c->dumpState, "d.json");
    EXPECT_EQ(c->record, "r.json");
    EXPECT_EQ(c->control, "dynamic");
    EXPECT_EQ(c->benchmarkFrames, 200);
    EXPECT_EQ(c->benchmarkWarmup, 340);
    EXPECT_TRUE(c->benchmarkCoverage);
    EXPECT_EQ(CommandLine::Parse({}, error)->control, "manual") << "the bot's default";
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    // Pairs the arguments with a part of the expected message. "-3" is taken as the value of
    // --frames, not as another option, so the complaint is about a bad value. "12x" shows that
    // trailing characters count, "nan" would slip past a plain `<= 0` check, and 99999999999 is
    // above 4294967295, the 32-bit unsigned limit.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "bad value for --frames"},
        {{"--frames", "12x"}, "bad value for --frames"},
        {{"--lang", "de"}, "bad value for --lang"},
        {{"--control", "stopper"}, "bad value for --control"},
        {{"--fixed-dt", "0"}, "bad value for --fixed-dt"},
        {{"--fixed-dt", "nan"}, "bad value for --fixed-dt"},
        {{"--seed", "99999999999"}, "bad value for --seed"},
        {{"--monkey", "x"}, "bad value for --monkey"},
        {{"--soak-every", "0"}, "bad value for --soak-every"},
        {{"--benchmark-warmup", "-1"}, "bad value for --benchmark-warmup"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_THAT(error, ::testing::HasSubstr(message));
    }
}

TEST(Program, HelpListsTheOptions) {
    RunResult r = Ruvalife("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--headless", "--data-dir", "--frames", "--dump-state", "--replay"}) {
        EXPECT_THAT(r.output, ::testing::HasSubstr(option));
    }
}

TEST(Program, RandomPlayNeedsItsOwnDataFolderAndReportsItsRun) {
    // Without a data folder the run is refused as a bad command line, and the message has to name
    // the option that is needed.
    RunResult refused = Ruvalife("--headless --monkey 3 --frames 100");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, ::testing::HasSubstr("--data-dir"));

    const fs::path dir = TempDir("monkey");
    RunResult r = Ruvalife("--headless --monkey 5 --frames 3000 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_THAT(r.output, ::testing::HasSubstr("\"ok\": true"));
    // The number given to --monkey comes back as the seed in the report.
    EXPECT_THAT(r.output, ::testing::HasSubstr("\"seed\": 5"));
    fs::remove_all(dir);
}

TEST(Program, VersionIsOneLineAndStartsNoGame) {
    RunResult r = Ruvalife("--version --data-dir /nonexistent/never-made");
    EXPECT_EQ(r.status, 0);
    // MatchesRegex must match the whole output, so one extra line, even on stderr, fails it.
    EXPECT_THAT(r.output, ::testing::MatchesRegex("ruvalife [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_FALSE(fs::exists("/nonexistent/never-made"));
}

TEST(Program, HeadlessRunStopsAfterTheFramesAndDumpsItsState) {
    const fs::path dir = TempDir("run");
    // The folder does not exist yet, so the dump can only land in it if the run creates it.
    RunResult r = Ruvalife("--headless --frames 25 --data-dir " + dir.string() + " --dump-state " +
                           (dir / "state.json").string());
    ASSERT_EQ(r.status, 0) << r.output;
    const auto state = ReadJson(dir / "state.json");
    EXPECT_EQ(state["frame"], 25);
    EXPECT_EQ(state["scene"]["index"], 0);
    fs::remove_all(dir);
}

TEST(Program, AFirstStartLeavesTheGlobalRecordAndPreferencesButNoAnalytics) {
    const fs::path dir = TempDir("first");
    RunResult r = Ruvalife("--headless --frames 5 --data-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(fs::exists(dir / "gld.kfd"));
    EXPECT_EQ(fs::file_size(dir / "gld.kfd"), 26u);
    std::ifstream gld(dir / "gld.kfd", std::ios::binary);
    unsigned char version[4] = {};
    gld.read(reinterpret_cast<char*>(version), 4);
    // Puts the first four bytes together as a little-endian number: 13, 0, 0, 0 gives 13. Unsigned
    // bytes avoid sign extension, and the zeroed array keeps a short read well defined.
    EXPECT_EQ(version[0] | version[1] << 8 | version[2] << 16 | version[3] << 24, 13);
    EXPECT_TRUE(fs::exists(dir / "prefs.txt"));
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
    fs::remove_all(dir);
}

TEST(Program, ABadLevelFileStopsTheStartWithItsReason) {
    const fs::path dir = TempDir("level");
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the level is fully on disk
    // before the program starts.
    std::ofstream(dir / "level.json")
        << R"({"name": "x", "entries": [{"kind": "volcano", "id": "v1"}]})";
    RunResult r = Ruvalife("--headless --frames 5 --data-dir " + dir.string() + " --level " +
                           (dir / "level.json").string());
    // The options themselves are well formed, hence 1 and not 2. The output must name both the
    // file and the entry kind that was not accepted.
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.output, ::testing::HasSubstr("level.json"));
    EXPECT_THAT(r.output, ::testing::HasSubstr("volcano"));
    fs::remove_all(dir);
}

TEST(Program, BadOptionsFailWithOneLineAndNoCrash) {
    const fs::path dir = TempDir("bad");
    fs::create_directories(dir);
    // A plain file, so the `file/sub` data folder below cannot be created. The next file is JSON
    // cut off inside an array.
    std::ofstream(dir / "file") << "x";
    std::ofstream(dir / "broken.json") << "{\"version\": 1, \"frames\": [";
    const std::vector<std::pair<std::string, int>> cases{
        {"--nope", 2},
        {"--headless --frames", 2},
        {"--headless --data-dir " + (dir / "file" / "sub").string(), 1},
        {"--headless --scene 9", 2},
        {"--headless --replay " + (dir / "missing.json").string(), 1},
        {"--headless --replay " + (dir / "broken.json").string(), 1},
    };
    for (const auto& [args, status] : cases) {
        RunResult r = Ruvalife(args);
        EXPECT_EQ(r.status, status) << args << ": " << r.output;
        // Stderr is merged in, so exactly one newline means that no log line or crash report came
        // with the message.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_THAT(r.output, ::testing::StartsWith("ruvalife: "));
    }
    fs::remove_all(dir);
}

TEST(Program, ARecordedRunReplaysToTheSameState) {
    const fs::path dir = TempDir("replay");
    const std::string common = "--headless --data-dir " + dir.string();
    ASSERT_EQ(Ruvalife(common + " --frames 40 --seed 5 --record " + (dir / "in.json").string() +
                       " --dump-state " + (dir / "a.json").string())
                  .status,
              0);
    // Neither --seed nor --frames is repeated, so the frame count in the dump can only match if it
    // comes from the recording. This run also starts on the files the first one left in the shared
    // folder, and the state must still agree.
    ASSERT_EQ(Ruvalife(common + " --replay " + (dir / "in.json").string() + " --dump-state " +
                       (dir / "b.json").string())
                  .status,
              0);
    // Compares parsed values, so key order and spacing do not matter.
    EXPECT_EQ(ReadJson(dir / "a.json"), ReadJson(dir / "b.json"));
    fs::remove_all(dir);
}
