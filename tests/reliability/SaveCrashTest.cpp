// Crash safety of the saves: a helper program saves the four records round after round and
// is killed with SIGKILL at random moments. After every kill each save file must be whole
// and hold the round that was finished last or the one in progress, never a mix of rounds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"
#include "tools/SaveLoopContent.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 220;
// A round of four flushed saves takes from well under a millisecond to many on a busy disk.
// The kill comes at a random moment within two rounds of the helper's start, measured on
// the machine it runs on, so most kills land inside a round whatever the disk's pace.
constexpr int kCalibrationRounds = 5;
constexpr double kWindowRounds = 2.0;

using Clock = std::chrono::steady_clock;

struct SaveFileKind {
    std::string name;
    std::size_t size;
    // Loads the file as the game does; the counter it holds, or nothing when the file is
    // refused or its fields disagree.
    std::function<std::optional<std::int32_t>()> load;
};

template <typename Record>
std::optional<std::int32_t> LoadCounter(const std::string& name) {
    Record record;
    if (!FileManager::Load(name, {&record})) {
        return std::nullopt;
    }
    return save_loop::CounterOf(record);
}

std::vector<SaveFileKind> Kinds() {
    return {{"gld.kfd", 26, [] { return LoadCounter<RuvaLifeGlobalData>("gld.kfd"); }},
            {"sl.kfd", 268, [] { return LoadCounter<UserStateData>("sl.kfd"); }},
            {"tsk.kfd", 548, [] { return LoadCounter<TaskData>("tsk.kfd"); }},
            {"beq.kfd", 414, [] { return LoadCounter<RuvaBigQuests>("beq.kfd"); }}};
}

// One run of the helper, its stdout on a pipe.
class SaveLoop {
public:
    SaveLoop(const fs::path& folder, std::int32_t firstCounter) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            const std::string counter = std::to_string(firstCounter);
            ::execl(RUVA_SAVE_LOOP, RUVA_SAVE_LOOP, folder.c_str(), counter.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        _out = fds[0];
    }
    ~SaveLoop() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) {
            ::close(_out);
        }
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    bool started() const { return _pid > 0 && _out >= 0; }

    // Waits for the helper's first line.
    bool WaitReady() { return WaitLines(1) && _text.substr(0, _text.find('\n')) == "ready"; }

    // Waits until the helper has reported `rounds` finished rounds.
    bool WaitRounds(int rounds) { return WaitLines(rounds + 1); }

    // Kills the helper; true when SIGKILL is what ended it.
    bool Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        while (ReadSome()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The counter of the last round the helper reported finished.
    std::optional<std::int32_t> LastFinished() const {
        std::istringstream lines(_text);
        std::optional<std::int32_t> last;
        for (std::string line; std::getline(lines, line);) {
            if (line != "ready" && !lines.eof()) {
                last = std::stoi(line);
            }
        }
        return last;
    }

private:
    bool WaitLines(int lines) {
        pollfd waiting{_out, POLLIN, 0};
        while (std::count(_text.begin(), _text.end(), '\n') < lines) {
            if (::poll(&waiting, 1, 10000) <= 0 || !ReadSome()) {
                return false;
            }
        }
        return true;
    }

    bool ReadSome() {
        char buffer[4096];
        const ssize_t count = ::read(_out, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        _text.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
};

TEST(SaveCrashTest, KilledSavesLeaveEveryFileWholeWithTheLastOrTheNextRound) {
    TempDataFolder data;
    LogCapture log;
    const fs::path folder = data.PathOf("gld.kfd").parent_path();
    std::mt19937 random(0xC0FFEEu);
    // How long one round takes here: measured over a few rounds, then kept up to date from
    // every run.
    double roundMicros = 0.0;
    {
        SaveLoop loop(folder, 1);
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.WaitReady());
        const auto ready = Clock::now();
        ASSERT_TRUE(loop.WaitRounds(kCalibrationRounds));
        roundMicros = std::chrono::duration<double, std::micro>(Clock::now() - ready).count() /
                      kCalibrationRounds;
    }
    for (const SaveFileKind& kind : Kinds()) {
        fs::remove(data.PathOf(kind.name));
    }

    std::map<std::string, std::int32_t> held;  // what each file held after the last kill
    std::int32_t nextCounter = 1;
    int survived = 0;
    int midRound = 0;  // kills that left the files holding different rounds
    const auto begin = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        SaveLoop loop(folder, nextCounter);
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.WaitReady());
        const auto ready = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(
            std::uniform_real_distribution<double>(0.0, kWindowRounds * roundMicros)(random)));
        const double ranMicros =
            std::chrono::duration<double, std::micro>(Clock::now() - ready).count();
        ASSERT_TRUE(loop.Kill()) << "the helper ended before it was killed";

        const std::optional<std::int32_t> finished = loop.LastFinished();
        const std::int32_t inProgress = finished ? *finished + 1 : nextCounter;
        const std::int32_t roundsDone = inProgress - nextCounter;
        // A run that finished no round says a round takes at least as long as the run.
        const double measured =
            roundsDone > 0 ? ranMicros / roundsDone : std::max(roundMicros, ranMicros);
        roundMicros = 0.9 * roundMicros + 0.1 * measured;
        std::map<std::int32_t, int> rounds;
        for (const SaveFileKind& kind : Kinds()) {
            SCOPED_TRACE(kind.name);
            if (!fs::exists(data.PathOf(kind.name))) {
                // Only before the first save of the first run.
                ASSERT_FALSE(finished.has_value());
                ASSERT_EQ(held.count(kind.name), 0u);
                continue;
            }
            ASSERT_EQ(fs::file_size(data.PathOf(kind.name)), kind.size);
            log.Clear();
            const std::optional<std::int32_t> counter = kind.load();
            ASSERT_TRUE(counter.has_value()) << "file refused or mixing rounds";
            EXPECT_FALSE(log.Has(engine::Log::Level::Warning, kind.name));
            const std::optional<std::int32_t> before =
                finished ? finished
                         : (held.count(kind.name) ? std::optional(held[kind.name]) : std::nullopt);
            ASSERT_TRUE(*counter == inProgress || (before && *counter == *before))
                << "holds round " << *counter << ", last finished "
                << (finished ? std::to_string(*finished) : "none") << ", in progress "
                << inProgress;
            held[kind.name] = *counter;
            ++rounds[*counter];
        }
        midRound += rounds.size() > 1 ? 1 : 0;
        ++survived;
        // A fresh range of counters for every run, so no round is mistaken for another.
        nextCounter = inProgress + 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    RecordProperty("kills_survived", survived);
    RecordProperty("kills_mid_round", midRound);
    std::cout << "survived " << survived << " kills (" << midRound << " in mid-round) in "
              << seconds << " s\n";
    EXPECT_GE(survived, 200);
    // The kills must land inside rounds often, or the test proves nothing.
    EXPECT_GE(midRound, survived / 10);
}

}  // namespace
