// The program's options, read from the command line. Bad input gives a one-line error for
// the user and no options, never a crash.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    bool monkey = false;  // random play from the seed; see MonkeyRun
    bool editor = false;
    std::filesystem::path dataDir;
    std::filesystem::path level;     // the level data file; empty: the packaged world 1
    std::string lang;                // "en", "ru" or empty for the saved/system choice
    std::string control = "manual";  // the control type the walkthrough bot plays with
    int scene = 0;
    long frames = -1;  // -1: until the game quits (headless: the replay's length or 600)
    double fixedDt = 1.0 / 60.0;
    unsigned seed = 1;
    bool seedGiven = false;
    std::filesystem::path record;
    std::filesystem::path replay;
    std::filesystem::path dumpState;
    std::filesystem::path screenshot;
    long soakEvery = 0;              // > 0: random play prints memory and frame cost this often
    long benchmarkWarmup = -1;       // >= 0: measure from this frame of the replay, not after it
    bool benchmarkCoverage = false;  // after the benchmark, what each kind of draw covers
    long benchmarkFrames = 0;        // > 0: draw this many frames as fast as possible and report

    // Nothing, with `error` filled, when an option is unknown, lacks its value or has a bad one.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
};
