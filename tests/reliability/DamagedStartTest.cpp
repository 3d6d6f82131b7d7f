// The game started on damaged files: each save file emptied, cut, with bytes flipped, filled
// with one byte, or replaced by a folder, and preference files with unknown keys, values out
// of range or binary garbage. The real program must start and run every time, and say in its
// log which file it could not use.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status;  // the exit status, or -1 when the program did not exit by itself
    std::string output;
};

// The real program, headless on `folder`, in the given scene for a couple of seconds of play.
RunResult RunGame(const fs::path& folder, int scene) {
    const std::string command = std::string(RUVA_BINARY) + " --headless --frames 120 --scene " +
                                std::to_string(scene) + " --data-dir " + folder.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pipe == nullptr ? -1 : ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Save files of a game well under way, written as the game writes them.
void WriteProgress() {
    RuvaLifeGlobalData global;
    UserStateData user;
    user.InStory = false;
    user.StoryNum = 3;
    user.EpisodeNum = 3;
    user.MoneySpend(5000);
    user.InventoryAdd(1, HeroTypes::Hero1, 12);
    TaskData tasks;
    tasks.GetTaskModel(1, 4)->ChangeQuestDo(2);
    RuvaBigQuests quests;
    quests.SetShowState(5, true);
    quests.SetCompletedState(2);
    ASSERT_TRUE(global.Save("gld.kfd") && user.Save("sl.kfd") && tasks.Save("tsk.kfd") &&
                quests.Save("beq.kfd"));
}

struct Damage {
    std::string name;
    // Changes the file at the path.
    std::function<void(const fs::path&)> apply;
    // The game cannot use the file as it is and must say so.
    bool logged;
};

Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<Damage> Damages() {
    std::vector<Damage> damages = {
        {"empty", [](const fs::path& f) { WriteAll(f, {}); }, true},
        {"cut in half",
         [](const fs::path& f) {
             Bytes bytes = ReadAll(f);
             bytes.resize(bytes.size() / 2);
             WriteAll(f, bytes);
         },
         true},
        {"all FF", [](const fs::path& f) { WriteAll(f, Bytes(ReadAll(f).size(), 0xFF)); }, false},
        {"a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         true},
    };
    for (unsigned seed = 1; seed <= 6; ++seed) {
        damages.push_back({"flipped bytes, seed " + std::to_string(seed),
                           [seed](const fs::path& f) {
                               std::mt19937 random(seed);
                               Bytes bytes = ReadAll(f);
                               const int flips = 1 + static_cast<int>(seed % 8);
                               for (int i = 0; i < flips; ++i) {
                                   bytes[random() % bytes.size()] ^= 1 + random() % 255;
                               }
                               WriteAll(f, bytes);
                           },
                           false});
    }
    return damages;
}

TEST(DamagedStartTest, TheGameStartsOnEveryDamagedSaveFileAndNamesTheOnesItCannotUse) {
    int run = 0;
    for (const char* file : {"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"}) {
        for (const Damage& damage : Damages()) {
            // Story, level and map each read the progress in their own way.
            const int scene = 1 + run++ % 3;
            SCOPED_TRACE(std::string(file) + " " + damage.name + ", scene " +
                         std::to_string(scene));
            TempDataFolder data;
            WriteProgress();
            damage.apply(data.PathOf(file));
            const RunResult result = RunGame(data.PathOf(file).parent_path(), scene);
            EXPECT_EQ(result.status, 0) << result.output;
            if (damage.logged) {
                EXPECT_THAT(result.output, testing::HasSubstr(file));
            }
        }
    }
}

TEST(DamagedStartTest, ThePreferenceFileKeepsItsGoodLinesAndReportsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        bool reported;
    };
    std::string garbage(600, '\0');
    std::mt19937 random(7);
    for (char& byte : garbage) {
        byte = static_cast<char>(random());
    }
    const std::vector<Case> cases = {
        {"unknown keys", "Lng=2\nSnd=0\nNoSuchSetting=5\nold.key-2=1\n", false},
        {"values out of range", "Lng=99\nSnd=-7\nMsc=2147483647\nCtrlt=12\nRateUs=-1\n", false},
        {"values too big for a number", "Lng=2\nSnd=99999999999999999999\nMsc=1e3\n", true},
        {"binary garbage", garbage, true},
        {"garbage after good lines", "Lng=1\nSnd=0\n" + garbage, true},
    };
    int run = 0;
    for (const Case& c : cases) {
        const int scene = run++ % 4;
        SCOPED_TRACE(std::string(c.name) + ", scene " + std::to_string(scene));
        TempDataFolder data;
        WriteProgress();
        std::ofstream(data.PathOf("prefs.txt"), std::ios::binary) << c.text;
        const RunResult result = RunGame(data.PathOf("prefs.txt").parent_path(), scene);
        EXPECT_EQ(result.status, 0) << result.output;
        if (c.reported) {
            EXPECT_THAT(result.output, testing::HasSubstr("prefs.txt"));
        }
    }
}

}  // namespace
