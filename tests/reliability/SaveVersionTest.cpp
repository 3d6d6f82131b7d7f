// Saves met by a build of another version. A global file of a newer build: this build plays
// but writes no save file, so the newer progress stays whole however long it is played. An
// older one: the global file is rewritten at start, the progress beside it is read and played
// on.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/file_system/FileManager.h"
#include "framework/file_system/SaveTestSupport.h"
#include "level/data/LevelData.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "state/UserStateData.h"

namespace {

namespace fs = std::filesystem;

const char* const kSaveFiles[] = {"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"};

class SaveVersionTest : public testing::Test {
protected:
    // The walkthrough's saves from part-way through the story, under a global file of
    // `version`.
    void WriteMilestone(int version) {
        for (const char* name : kSaveFiles) {
            fs::copy_file(fs::path(RUVA_FIXTURES) / "monkey/milestones/episode4" / name,
                          data.PathOf(name), fs::copy_options::overwrite_existing);
        }
        RuvaLifeGlobalData global;
        global.FileVersion = version;
        ASSERT_TRUE(global.Save(RuvaLife::kGlobalFile));
        before = Files();
    }

    std::map<std::string, Bytes> Files() const {
        std::map<std::string, Bytes> files;
        for (const char* name : kSaveFiles) {
            files[name] = data.Read(name);
        }
        return files;
    }

    // The program started on the folder, played by the walkthrough bot from the main menu
    // (Play first) for `frames` frames.
    void Play(long frames) {
        const gametest::FreshGame game;
        engine::Engine engine({data.PathOf("").parent_path(), {}, 1});
        FileManager::SetFolder(&engine.dataFolder());
        static const LevelData::LoadResult town =
            LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        GameScenes::Register(*town.data);
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
        AutoplayBot(engine.loop(), 1.0 / 60.0).Run(frames);
        leftMenu = engine::SceneManager::GetActiveScene()->buildIndex() != RuvaLife::kMenuScene;
        FileManager::SetFolder(&folder);
    }

    TempDataFolder data;
    // The same folder for reading the files back once the game's engine is gone.
    engine::DataFolder folder{data.PathOf("").parent_path()};
    std::map<std::string, Bytes> before;
    bool leftMenu = false;
};

TEST_F(SaveVersionTest, ANewerGlobalFileLeavesEverySaveFileAsItWas) {
    for (int version : {14, 1000}) {
        SCOPED_TRACE(version);
        WriteMilestone(version);
        Play(6000);
        EXPECT_TRUE(leftMenu);
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(SaveVersionTest, ANewerBuildsProgressThatThisBuildCannotReadIsNotReplacedByDefaults) {
    WriteMilestone(14);
    // A newer layout: the user file has grown, so this build refuses it.
    Bytes user = data.Read("sl.kfd");
    user.insert(user.begin() + 20, 12, 0x7F);
    data.Write("sl.kfd", user);
    before = Files();
    Play(6000);
    EXPECT_EQ(Files(), before);
}

TEST_F(SaveVersionTest, TheCurrentGlobalFileLetsPlaySaveOnTheProgressItRead) {
    WriteMilestone(RuvaLifeGlobalData::kCurrentFileVersion);
    Play(6000);
    EXPECT_NE(Files(), before);
    UserStateData user;
    user.Load(RuvaLife::kUserStateFile);
    EXPECT_GE(user.EpisodeNum, 4);
}

TEST_F(SaveVersionTest, AnOlderGlobalFileIsRewrittenAndTheProgressFilesStayAsTheyWere) {
    WriteMilestone(12);
    Play(1);
    // Started: the global file is this build's, the progress files are untouched.
    RuvaLifeGlobalData global;
    global.Load(RuvaLife::kGlobalFile);
    EXPECT_EQ(global.FileVersionLoaded, RuvaLifeGlobalData::kCurrentFileVersion);
    for (const char* name : {"sl.kfd", "tsk.kfd", "beq.kfd"}) {
        EXPECT_EQ(data.Read(name), before[name]) << name;
    }
    // The next start reads them and plays on from there.
    Play(6000);
    UserStateData user;
    user.Load(RuvaLife::kUserStateFile);
    EXPECT_GE(user.EpisodeNum, 4);
}

TEST_F(SaveVersionTest, PlayOnTheFirstStartAfterAnOlderGlobalFileGoesOnFromTheProgress) {
    WriteMilestone(12);
    Play(6000);
    UserStateData user;
    user.Load(RuvaLife::kUserStateFile);
    EXPECT_GE(user.EpisodeNum, 4);
}

}  // namespace
