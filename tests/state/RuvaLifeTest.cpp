/*
 * Checks the game's global services against real files in a temporary data folder: loading and
 * saving progress, settings kept as preferences, the choice of language, scene changes, analytics,
 * the rating offer and the back key. The fixture clears the locale, registers two scenes that only
 * record their loading, and points FileManager at the engine's folder. Tests then change the state
 * in memory, write files or send frames, and look at what reached the disk or the list of loads.
 * RuvaLife's state is shared by the whole process, so a test relies on the fresh game made for it,
 * and most begin with Init.
 */
#include "state/FreshGame.h"
#include "state/RuvaLife.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EventLog.h"
#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Preferences.h"
#include "framework/file_system/FileManager.h"

namespace {

// In order of precedence: LC_ALL beats LC_MESSAGES, which beats LANG. The saved values and the
// language cases below are matched to these names by index.
const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// A fresh process state on an engine with an empty data folder; scenes 1 and 2 exist and
// every scene load is counted.
class RuvaLifeTest : public ::testing::Test {
protected:
    // Clears the locale so that the default language does not depend on the machine running the
    // tests.
    void SetUp() override {
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            // An empty optional records that the variable was unset, which TearDown has to tell
            // from one set to an empty string.
            _savedLocale.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        // GoToStory and GoToMenu can lead to scene 1, GoToLevel to scene 2. The builders capture
        // the fixture and leave the scene empty.
        for (int index : {1, 2}) {
            engine::SceneManager::Register(
                index, "Scene" + std::to_string(index),
                [this, index](engine::Scene&) { loads.push_back(index); });
        }
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    }

    void TearDown() override {
        // The folder belongs to the engine in `world`, which is destroyed after TearDown; the
        // pointer must not outlive it.
        FileManager::SetFolder(nullptr);
        for (std::size_t i = 0; i < _savedLocale.size(); ++i) {
            if (_savedLocale[i]) {
                ::setenv(kLocaleVariables[i], _savedLocale[i]->c_str(), 1);
            } else {
                ::unsetenv(kLocaleVariables[i]);
            }
        }
    }

    std::filesystem::path PathOf(const std::string& name) const {
        return std::filesystem::path(world.dir()) / name;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    // Version 13 is the current one in these tests, and 12 stands for an older file. A failed
    // ASSERT returns from this helper only, not from the test that called it.
    void WriteGlobalVersion(int version) {
        RuvaLifeGlobalData global;
        global.FileVersion = version;
        ASSERT_TRUE(FileManager::Save(RuvaLife::kGlobalFile, {&global}));
    }

    // Progress files that differ from the defaults in every record.
    void WriteProgressFiles() {
        // These values are the ones HasFileProgress looks for, so the two must change together.
        UserStateData user = UserStateData::DefaultUser();
        user.EpisodeNum = 3;
        user.StoryNum = 5;
        TaskData tasks;
        tasks.GetTaskModel(1, 1)->QuestNum = 7;
        RuvaBigQuests quests;
        quests.SetCompletedState(2);
        ASSERT_TRUE(FileManager::Save(RuvaLife::kUserStateFile, {&user}));
        ASSERT_TRUE(FileManager::Save(RuvaLife::kTasksFile, {&tasks}));
        ASSERT_TRUE(FileManager::Save(RuvaLife::kUserQuestsFile, {&quests}));
    }

    static bool HasFileProgress() {
        return RuvaLife::UserState().EpisodeNum == 3 && RuvaLife::UserState().StoryNum == 5 &&
               RuvaLife::Tasks().GetTaskModel(1, 1)->QuestNum == 7 &&
               RuvaLife::UserQuests().IsCompleted(2);
    }

    // Compares the task with a newly made TaskData instead of a number, so a different default
    // quest does not break the check.
    static bool HasDefaultProgress() {
        return RuvaLife::UserState().EpisodeNum == 1 && RuvaLife::UserState().StoryNum == 1 &&
               RuvaLife::Tasks().GetTaskModel(1, 1)->QuestNum ==
                   TaskData().GetTaskModel(1, 1)->QuestNum &&
               !RuvaLife::UserQuests().IsCompleted(2);
    }

    // Reads the file into an object of its own, so a test sees what was written and not what
    // RuvaLife holds in memory.
    RuvaLifeGlobalData GlobalFile() const {
        RuvaLifeGlobalData global;
        FileManager::Load(RuvaLife::kGlobalFile, {&global});
        return global;
    }

    // The log holds one JSON value per line. With no file the stream fails to open and the result
    // is empty, which counts as no events; a malformed line throws and fails the test.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(PathOf("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Lets the engine replace the scene, as it does at the end of a frame.
    void FinishFrame() { world.Frame(0.02); }

    enginetest::World world;
    // Scene indexes in the order their builders ran; a request that was dropped leaves no entry.
    std::vector<int> loads;

private:
    std::vector<std::optional<std::string>> _savedLocale;
};

TEST_F(RuvaLifeTest, FirstStartWritesOnlyTheGlobalFileAndKeepsDefaults) {
    RuvaLife::Init();
    ASSERT_TRUE(Exists("gld.kfd"));
    // Pins the size of the saved record: a field added or widened shows up here.
    EXPECT_EQ(std::filesystem::file_size(PathOf("gld.kfd")), 26u);
    const RuvaLifeGlobalData global = GlobalFile();
    EXPECT_EQ(global.FileVersionLoaded, 13);
    EXPECT_FALSE(global.IsNewGame);
    // Progress files appear only when something is saved, so a first start leaves none behind.
    EXPECT_FALSE(Exists("sl.kfd"));
    EXPECT_FALSE(Exists("tsk.kfd"));
    EXPECT_FALSE(Exists("beq.kfd"));
    EXPECT_TRUE(HasDefaultProgress());
}

TEST_F(RuvaLifeTest, CurrentGlobalFileLetsTheProgressFilesBeRead) {
    WriteGlobalVersion(13);
    WriteProgressFiles();
    RuvaLife::Init();
    EXPECT_TRUE(HasFileProgress());
}

// A global file of an older layout is written afresh, and the progress beside it is read at
// once: nothing the game saves later can put defaults over progress it never read.
TEST_F(RuvaLifeTest, AnOlderGlobalFileIsRewrittenAndTheProgressBesideItIsRead) {
    WriteGlobalVersion(12);
    WriteProgressFiles();
    RuvaLife::Init();
    EXPECT_TRUE(HasFileProgress());
    EXPECT_EQ(GlobalFile().FileVersionLoaded, 13);
}

// Init finds an empty folder and leaves defaults in memory. Episode 2 is then set without saving,
// while the files say 3; LoadGame has to replace the 2 with the 3 even though the global file
// beside them is of version 12.
TEST_F(RuvaLifeTest, ProgressFilesPutBesideTheSavesByHandAreRead) {
    RuvaLife::Init();
    WriteProgressFiles();
    RuvaLife::UserState().EpisodeNum = 2;
    WriteGlobalVersion(12);
    RuvaLife::LoadGame();
    EXPECT_TRUE(HasFileProgress());
    EXPECT_EQ(GlobalFile().FileVersionLoaded, 13);
}

TEST_F(RuvaLifeTest, CurrentLoadDropsUnsavedProgressForTheFiles) {
    RuvaLife::Init();
    // Episode 4 exists only in memory. With no progress file to read, LoadGame must return to
    // episode 1 and not leave the 4 standing.
    RuvaLife::UserState().EpisodeNum = 4;
    RuvaLife::LoadGame();  // gld.kfd is current now; no progress file exists
    EXPECT_TRUE(HasDefaultProgress());
}

TEST_F(RuvaLifeTest, InitRunsOncePerProcess) {
    RuvaLife::Init();
    RuvaLife::UserState().WorldNum = 4;
    // Both changes would be undone or picked up by a second full Init: the world would return to
    // its stored value and the sound would go off. Neither happens.
    engine::PlayerPrefs::SetInt("Snd", 0);
    RuvaLife::Init();
    EXPECT_EQ(RuvaLife::UserState().WorldNum, 4);
    EXPECT_TRUE(RuvaLife::SoundEnabled());
}

TEST_F(RuvaLifeTest, SaveGameWritesAllFilesAndClearsNewGame) {
    RuvaLife::Init();
    // Set in memory only, to show that SaveGame itself clears the flag before it writes the file.
    RuvaLife::GlobalData().IsNewGame = true;
    RuvaLife::UserState().EpisodeNum = 3;
    RuvaLife::UserState().StoryNum = 5;
    RuvaLife::Tasks().GetTaskModel(1, 1)->QuestNum = 7;
    RuvaLife::UserQuests().SetCompletedState(2);
    RuvaLife::SaveGame();
    EXPECT_FALSE(GlobalFile().IsNewGame);

    // Wipes the memory first, so the progress found after LoadGame can only have come from the
    // files.
    RuvaLife::ResetGameDataToDefault();
    RuvaLife::LoadGame();
    EXPECT_TRUE(HasFileProgress());
}

TEST_F(RuvaLifeTest, TaskFileIsSkippedWhenAskedNotToSave) {
    RuvaLife::Init();
    // The second argument set to true suppresses the write; left out, as below, the task file is
    // saved.
    RuvaLife::SaveTaskWorldOnly(1, true);
    EXPECT_FALSE(Exists("tsk.kfd"));
    RuvaLife::SaveTaskWorldOnly(1);
    EXPECT_TRUE(Exists("tsk.kfd"));
}

TEST_F(RuvaLifeTest, ResetGameRewritesProgressAndKeepsSettings) {
    RuvaLife::Init();
    RuvaLife::SetLanguage(GameLanguages::Russian);
    RuvaLife::SetSound(false);
    RuvaLife::SetMusic(false);
    RuvaLife::SetControls(RuvaLife::ControlTypes::Stopper);
    RuvaLife::SetGameAsRate();
    RuvaLife::UserState().EpisodeNum = 3;
    // Puts episode 3 on the disk. Without this, the LoadGame after the reset could find defaults
    // merely because nothing else had been stored.
    RuvaLife::SaveGame();

    RuvaLife::ResetGame();
    EXPECT_TRUE(HasDefaultProgress());
    for (const char* file : {"gld.kfd", "sl.kfd", "tsk.kfd", "beq.kfd"}) {
        EXPECT_TRUE(Exists(file)) << file;
    }
    // Shows that the reset reached the files too: had it changed only the memory, episode 3 would
    // come back here.
    RuvaLife::LoadGame();
    EXPECT_TRUE(HasDefaultProgress());
    EXPECT_EQ(RuvaLife::Language(), GameLanguages::Russian);
    EXPECT_FALSE(RuvaLife::SoundEnabled());
    EXPECT_FALSE(RuvaLife::MusicEnabled());
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Stopper);
    EXPECT_TRUE(RuvaLife::GetIsRate());
}

TEST_F(RuvaLifeTest, SettingsDefaultWhenNoPreferenceIsStored) {
    RuvaLife::Init();
    // English follows from the locale variables that SetUp cleared.
    EXPECT_EQ(RuvaLife::Language(), GameLanguages::English);
    EXPECT_TRUE(RuvaLife::SoundEnabled());
    EXPECT_TRUE(RuvaLife::MusicEnabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(RuvaLife::ControlType(), RuvaLife::ControlTypes::Dynamic);
    EXPECT_FALSE(RuvaLife::GetIsRate());
}

// Out-of-range values are read as they are, except the language: one this build has no texts
// for counts as none, so the texts and the language shown agree (the system's, English here).
TEST_F(RuvaLifeTest, StoredPreferencesOutsideTheEnumerationsAreAcceptedButAnUnknownLanguage) {
    engine::PlayerPrefs::SetInt("Lng", 3);
    engine::PlayerPrefs::SetInt("Snd", 2);
    engine::PlayerPrefs::SetInt("Msc", 0);
    engine::PlayerPrefs::SetInt("Ctrlt", 5);
    engine::PlayerPrefs::SetInt("RateUs", 0);
    RuvaLife::Init();
    EXPECT_EQ(RuvaLife::Language(), GameLanguages::English);
    EXPECT_EQ(RuvaLife::Text("menu.play"), "Play");
    // A stored 2 reads as off, so a nonzero value is not enough to turn the sound on.
    EXPECT_FALSE(RuvaLife::SoundEnabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(RuvaLife::MusicEnabled());
    // The number is kept as it was stored, though it matches no named control type, so it is
    // compared as an integer.
    EXPECT_EQ(static_cast<int>(RuvaLife::ControlType()), 5);
    EXPECT_FALSE(RuvaLife::GetIsRate());
}

TEST_F(RuvaLifeTest, SettersStoreTheirPreferences) {
    RuvaLife::Init();
    RuvaLife::SetLanguage(GameLanguages::Russian);
    RuvaLife::SetSound(false);
    RuvaLife::SetMusic(false);
    RuvaLife::SetControls(RuvaLife::ControlTypes::Stopper);
    RuvaLife::SetGameAsRate();
    // These numbers are what players' preferences hold: Russian is 1 and Stopper is 2. Renumbering
    // either enumeration would change the meaning of stored settings.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Lng"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Snd"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Msc"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ctrlt"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The texts switch with the setter, without another Init.
    EXPECT_EQ(RuvaLife::Text("menu.play"), "Играть");

    // Music is still off here, yet the listener's volume returns to 1: it follows the sound
    // setting alone.
    RuvaLife::SetSound(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Snd"), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(RuvaLifeTest, LanguageComesFromTheStoredChoiceOrTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        // 1 selects Russian and 2 English, whatever the locale says; 0 and -1 leave the choice to
        // the locale.
        int stored;
        GameLanguages expected;
    };
    // Belarusian and Ukrainian locales lead to Russian, German to English. In the fifth case
    // LC_ALL is en_GB, so the two Russian values below it in precedence are not used.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, -1, GameLanguages::English},
        {nullptr, nullptr, "ru_RU.UTF-8", -1, GameLanguages::Russian},
        {nullptr, "be_BY.UTF-8", "en_US.UTF-8", -1, GameLanguages::Russian},
        {"uk_UA.UTF-8", nullptr, "en_US.UTF-8", -1, GameLanguages::Russian},
        {"en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", -1, GameLanguages::English},
        {nullptr, nullptr, "de_DE.UTF-8", -1, GameLanguages::English},
        {nullptr, nullptr, "ru_RU.UTF-8", 0, GameLanguages::Russian},
        {nullptr, nullptr, "ru_RU.UTF-8", 2, GameLanguages::English},
        {nullptr, nullptr, "en_US.UTF-8", 1, GameLanguages::Russian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-") +
                     " Lng=" + std::to_string(c.stored));
        // Same order as kLocaleVariables. A null entry unsets its variable, so nothing carries
        // over from the case before.
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                ::setenv(kLocaleVariables[i], values[i], 1);
            } else {
                ::unsetenv(kLocaleVariables[i]);
            }
        }
        engine::PlayerPrefs::SetInt("Lng", c.stored);
        // Called directly, since Init does its work only once per game and would ignore the later
        // cases.
        RuvaLife::InitLanguage();
        EXPECT_EQ(RuvaLife::Language(), c.expected);
    }
}

TEST_F(RuvaLifeTest, SecondSceneChangeIsDroppedUntilTheSceneIsLoaded) {
    RuvaLife::Init();
    RuvaLife::OnScreenLoaded();
    // The first request wins: the repeated GoToLevel and the GoToMenu after it are dropped, so the
    // frame loads scene 2 once.
    RuvaLife::GoToLevel();
    RuvaLife::GoToLevel();
    RuvaLife::GoToMenu();
    FinishFrame();
    EXPECT_EQ(loads, std::vector<int>{2});

    RuvaLife::GoToMenu();  // the level has not reported itself loaded yet
    FinishFrame();
    EXPECT_EQ(loads, std::vector<int>{2});

    // Reporting the screen as loaded lifts the block, and the next request goes through.
    RuvaLife::OnScreenLoaded();
    RuvaLife::GoToStory();  // InStory is set for a new player
    FinishFrame();
    EXPECT_EQ(loads, (std::vector<int>{2, 1}));
}

TEST_F(RuvaLifeTest, EveryGoToLevelSendsStartWorld) {
    RuvaLife::Init();
    RuvaLife::UserState().WorldNum = 1;
    RuvaLife::GoToLevel();
    RuvaLife::UserState().WorldNum = 2;
    RuvaLife::GoToLevel();  // dropped as a scene change, still reported
    // The event carries WorldNum plus one: 1 is reported as 2, and 2 as 3. The second line is
    // there although its scene change was dropped, so the event does not depend on the change
    // being accepted.
    const std::vector<nlohmann::json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Start world");
    EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"world", 2}}));
    EXPECT_EQ(lines[1]["event"], "Start world");
    EXPECT_EQ(lines[1]["values"], (nlohmann::json{{"world", 3}}));
}

TEST_F(RuvaLifeTest, GoToStoryChoosesTheStoryOrTheLevel) {
    struct Case {
        bool inStory;
        int storyNum;
        int scene;
    };
    // With InStory off, story 3 goes straight to the level, scene 2. Either InStory or story
    // number 8 leads to scene 1 instead.
    const Case cases[] = {{false, 3, 2}, {true, 3, 1}, {false, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("InStory=" + std::to_string(c.inStory) +
                     " StoryNum=" + std::to_string(c.storyNum));
        // Becomes the running game for this case, so Init works again and no scene change is
        // pending from the case before. It has to exist before Init is called.
        const gametest::FreshGame game;
        // Init would read progress saved by an earlier case, and its events would add to the count
        // below.
        std::filesystem::remove(PathOf("sl.kfd"));
        std::filesystem::remove(PathOf("analytics.jsonl"));
        loads.clear();
        RuvaLife::Init();
        RuvaLife::UserState().InStory = c.inStory;
        RuvaLife::UserState().StoryNum = c.storyNum;
        RuvaLife::GoToStory();
        FinishFrame();
        EXPECT_EQ(loads, std::vector<int>{c.scene});
        // Only the way to the level logs an event; the story logs none.
        EXPECT_EQ(AnalyticsLines().size(), c.scene == 2 ? 1u : 0u);
        if (c.scene == 1) {
            // On the way to the story InStory is cleared and the state saved at once, so both the
            // file and the memory are checked. The level case writes no progress file.
            UserStateData saved;
            ASSERT_TRUE(FileManager::Load(RuvaLife::kUserStateFile, {&saved}));
            EXPECT_FALSE(saved.InStory);
            EXPECT_EQ(saved.StoryNum, c.storyNum);
            EXPECT_FALSE(RuvaLife::UserState().InStory);
        } else {
            EXPECT_FALSE(Exists("sl.kfd"));
        }
    }
}

TEST_F(RuvaLifeTest, RatingIsOfferedOnceTheWorldGrows) {
    RuvaLife::Init();
    // World 2 is recorded by the first call and the second sees no growth. World 3 is greater, so
    // the offer comes once and 3 is recorded in turn.
    RuvaLife::UserState().WorldNum = 2;
    EXPECT_FALSE(RuvaLife::RateLastLevelNumOnMap());  // first visit only records the world
    EXPECT_FALSE(RuvaLife::RateLastLevelNumOnMap());
    RuvaLife::UserState().WorldNum = 3;
    EXPECT_TRUE(RuvaLife::RateLastLevelNumOnMap());
    EXPECT_FALSE(RuvaLife::RateLastLevelNumOnMap());
    // Once the offer has been shown, further growth, here to world 4, brings no other.
    RuvaLife::RateShowed();
    RuvaLife::UserState().WorldNum = 4;
    EXPECT_FALSE(RuvaLife::RateLastLevelNumOnMap());
}

// Calls the game's per-frame step first thing in every frame, as scene controllers do.
class TickEachFrame : public engine::Component {
public:
    void Update() override { RuvaLife::Tick(); }
};

TEST_F(RuvaLifeTest, BackKeyCallsTheLatestHandlerOncePerPress) {
    RuvaLife::Init();
    // The handler is called from Tick, so without this component the key presses would go
    // unnoticed.
    world.scene().CreateObject("controller").AddComponent<TickEachFrame>();
    int menuPresses = 0;
    int levelPresses = 0;
    RuvaLife::ScreenInit([&] { ++menuPresses; });
    // Replaces the menu's handler instead of adding to it, which is why menuPresses stays at 0.
    RuvaLife::ScreenInit([&] { ++levelPresses; });
    engine::InputFrame press;
    press.pressed.push_back(engine::KeyCode::Escape);
    world.Frame(0.02, press);
    // Two frames without the key: the handler must not run again until a new press arrives.
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(levelPresses, 1);
    EXPECT_EQ(menuPresses, 0);
    world.Frame(0.02, press);
    EXPECT_EQ(levelPresses, 2);

    RuvaLife::ScreenInit(nullptr);
    world.Frame(0.02, press);  // no handler: ignored
    EXPECT_EQ(levelPresses, 2);
}

}  // namespace
