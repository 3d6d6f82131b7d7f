// The town map in a level the story runs: its target is the one the HUD's pointer and the
// quest log's hint name, its places show once the story names them, and what was explored
// is kept for the next round and the next run, survives a damaged file and goes with a new game.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/EventLog.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputFrame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/TownExplorerLogic.h"
#include "level/data/LevelData.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"
#include "state/TaskBigs.h"
#include "state/TownMapRecord.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTownMapUI.h"
#include "ui/level/TaskPointerUI.h"

namespace {

constexpr auto kGotoFarm = static_cast<std::int16_t>(TaskBigs::E1_GotoFarm);

// There is no SetUp here: each test calls Open itself, so it can pick its level and put files in
// place first. The accessors below look their object up on each call, because StartLevel loads a
// new scene and a reference kept across it would point into the old one.
class TownMapStoryTest : public ::testing::Test {
protected:
    // `before` runs in the new data folder before the level starts.
    void Open(const std::string& level,
              const std::function<void(engine::DataFolder&)>& before = {}) {
        // The world has to exist first: the data folder below is reached through
        // Engine::Current().
        world = std::make_unique<enginetest::World>();
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        // This runs after the folder is set and before the level loads, so a file written here is
        // already there at the first read of the town map.
        if (before) {
            before(engine::Engine::Current()->dataFolder());
        }
        auto loaded = LevelData::Load(level);
        // A failed ASSERT leaves only this helper, not the test that called it. That is why
        // callers wrap Open and StartLevel in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
        StartLevel();
    }
    // Called again later in a test, this acts as a restart: the scene is new, while the data
    // folder and the game state stay as they were.
    void StartLevel() {
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        // The load is applied at once rather than left pending, so that the frames below and
        // level() already belong to the new scene.
        engine::SceneManager::ApplyPending();
        Run(2.0);
        // The first tutorial hint of the town holds the round; the player sends it away.
        if (level().IsGameNotUpdating()) {
            level().HideTutorialPanel();
            Run(0.2);
        }
        ASSERT_FALSE(level().IsGameNotUpdating());
    }
    void TearDown() override {
        // The file manager points at the engine's own data folder, so it lets go of it before the
        // world is destroyed.
        FileManager::SetFolder(nullptr);
        world.reset();
    }
    void Run(double seconds) {
        // Steps of 0.02 s, rounded up: Run(0.05) draws three frames, at t = 0, 0.02 and 0.04.
        for (double t = 0.0; t < seconds; t += 0.02) {
            world->Frame(0.02);
        }
    }
    void Key(engine::KeyCode key) {
        engine::InputFrame input;
        // The key is in this one frame's input only; the frames of Run carry no input, so one call
        // is one press.
        input.pressed = {key};
        world->Frame(0.02, input);
    }
    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    PanelTownMapUI& map() { return *scene().FindObjectOfType<PanelTownMapUI>(true); }
    PanelActionUI& hud() { return *scene().FindObjectOfType<PanelActionUI>(true); }
    TaskDotLogic* Dot(int task) {
        return scene().FindObjectOfType<TaskController>()->Flow().GetTaskDot(1, task);
    }
    static glm::vec2 Ground(const engine::Component& c) {
        const glm::vec3 p = c.transform().position();
        // Height is dropped: the map works on the ground plane, so y of the result is the world's
        // z.
        return {p.x, p.z};
    }
    static glm::vec2 CentreOf(const engine::UiImage& image) {
        const auto* rect = image.gameObject().GetComponent<engine::UiRect>();
        return rect->position + rect->size * 0.5f;
    }
    static bool Shown(const engine::UiImage& image) { return image.gameObject().activeSelf(); }
    // The map opened from the pause panel, as drawn now.
    void OpenMapFromThePause() {
        level().ShowPausePanel();
        Run(0.1);
        // Goes through the pause panel's own handler. No frame follows it, so checks made right
        // after this helper read what opening the map has itself laid out.
        scene().FindObjectOfType<PanelPauseUI>()->OnMap();
        ASSERT_TRUE(map().IsShowed);
    }
    void CloseMap() {
        // A map opened from the pause leads back to the pause, so both have to be closed before
        // the round runs on.
        map().Close();
        level().HidePausePanel();
        Run(0.1);
    }
    bool MarksTheTarget(const TaskDotLogic* dot) {
        // Both halves are needed: the position alone does not tell whether the mark can be seen.
        // The dot's ground position goes through MapPoint, so the two centres are compared in the
        // map's own coordinates, to within half a unit.
        return Shown(*map().TargetMark) &&
               glm::distance(CentreOf(*map().TargetMark), map().MapPoint(Ground(*dot))) < 0.5f;
    }

    engine::DataFolder& folder() { return engine::Engine::Current()->dataFolder(); }
    // From the start, left to the way to the farm, where its point stops him.
    void RunToTheSign() {
        Key(engine::KeyCode::LeftArrow);
        Run(1.0);
    }
    std::string File() {
        const auto bytes = folder().Read(TownMapRecord::kFile);
        // The text for a missing file is no town map either, so a comparison with the expected
        // streets fails readably and no empty optional is dereferenced.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
    }
    // A street's key is its two ends as x,z pairs. This one lies at x = -30 from z = -86 to z =
    // -82 and is the only street RunToTheSign explores.
    const std::string kStreet = "-30,-86:-30,-82";

    std::unique_ptr<enginetest::World> world;
};

std::string Fixture(const std::string& name) {
    return std::string(RUVA_FIXTURES) + "/autoplay/" + name;
}

// Walks the story by hand through three stages: the sign's point, the rubble's point once the
// quest is open, and that point shut. The map is closed and opened again at each stage, so the
// mark and text checked belong to the new state.
TEST_F(TownMapStoryTest, TheTargetIsTheOneThePointerAndTheQuestLogName) {
    ASSERT_NO_FATAL_FAILURE(Open(Fixture("first_tasks.json")));
    TaskPointerUI& pointer = *scene().FindObjectOfType<TaskPointerUI>(true);
    ASSERT_EQ(pointer.Target(), Dot(16));
    OpenMapFromThePause();
    EXPECT_TRUE(MarksTheTarget(Dot(16)));
    EXPECT_NE(map().TargetTxt->text.find(RuvaLife::Text("guide.e1_sign")), std::string::npos)
        << map().TargetTxt->text;
    CloseMap();

    // The sign read, the first quest opens: the rubble further on is the next step for all three.
    RuvaLife::Tasks().GetTaskModel(1, 16)->IsActive = false;
    // The quest is opened in the saved state and then shown in the HUD's row; the row is where the
    // hint compared below is read.
    RuvaLife::UserQuests().SetShowState(kGotoFarm, true);
    hud().BigQuestPlace->ShowActiveQuest(kGotoFarm);
    // The pointer looks for its target only at intervals, so a full interval and a little more has
    // to pass before it can be expected to have left the sign.
    Run(TaskPointerUI::kSearchInterval + 0.05);
    ASSERT_EQ(pointer.Target(), Dot(6));
    const std::string hint = RuvaLife::Text("guide.e1_rubble");
    EXPECT_EQ(hud().BigQuestPlace->RowActive1->HintTxt->text, hint);
    OpenMapFromThePause();
    EXPECT_TRUE(MarksTheTarget(Dot(6)));
    EXPECT_NE(map().TargetTxt->text.find(hint), std::string::npos) << map().TargetTxt->text;
    CloseMap();

    // Its point shut, nothing is marked where nothing can be done; the hint still says what next.
    Dot(6)->TaskSetEnable(false);
    OpenMapFromThePause();
    EXPECT_FALSE(Shown(*map().TargetMark));
    EXPECT_NE(map().TargetTxt->text.find(hint), std::string::npos);
}

TEST_F(TownMapStoryTest, APlaceShowsOnceAQuestNamesItAndStaysOnceItIsDone) {
    ASSERT_NO_FATAL_FAILURE(Open(std::string(RUVA_CONTENT) + "/world1/level.json"));
    // Marks of unnamed places exist too but are hidden, so only the visible ones are collected.
    const auto shownPlaces = [this] {
        std::vector<glm::vec2> at;
        for (const engine::UiImage* mark : map().PlaceMarks()) {
            if (Shown(*mark)) {
                at.push_back(CentreOf(*mark));
            }
        }
        return at;
    };
    OpenMapFromThePause();
    EXPECT_TRUE(shownPlaces().empty()) << "a new game has named no place";
    CloseMap();

    RuvaLife::UserQuests().SetShowState(kGotoFarm, true);
    OpenMapFromThePause();
    // An ASSERT, since the next check reads the first element.
    ASSERT_EQ(shownPlaces().size(), 1u);
    EXPECT_LT(glm::distance(shownPlaces()[0], map().MapPoint(Ground(*Dot(20)))), 0.5f)
        << "the farm, at its gate";
    EXPECT_EQ(map().PlaceTxts[0]->text, "1  " + RuvaLife::Text("townmap.place_farm"));
    // The list's second line stays empty, so one named quest brings exactly one place into the
    // list as well.
    EXPECT_EQ(map().PlaceTxts[1]->text, "");
    CloseMap();

    RuvaLife::UserQuests().SetCompletedState(kGotoFarm);
    // Completing the quest is a different state from showing it; the farm must not drop off the
    // map when its quest moves on.
    OpenMapFromThePause();
    EXPECT_EQ(shownPlaces().size(), 1u);
}

class TownMapKeptTest : public TownMapStoryTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(Fixture("first_tasks.json"))); }
};

TEST_F(TownMapKeptTest, ExploredStreetsAreKeptForTheNextRoundAndTheNextRun) {
    RunToTheSign();
    // The street is in the record as soon as it is run, but the file is written only at intervals.
    // The set in memory is checked first, then the file once an interval has passed.
    ASSERT_EQ(TownMapRecord::Explored(), std::set<std::string>{kStreet});
    Run(TownExplorerLogic::kKeepInterval + 0.1);
    EXPECT_EQ(TownMapRecord::Read(File()), std::set<std::string>{kStreet});

    // A restart loses the round's progress, not the map.
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    OpenMapFromThePause();
    // Exactly one street is drawn, so the restart neither lost the explored one nor uncovered
    // others.
    EXPECT_EQ(std::count_if(map().StreetImages().begin(), map().StreetImages().end(),
                            [](const engine::UiImage* street) { return Shown(*street); }),
              1);

    // The next run reads it from the file.
    GameState::Current().Clear();
    FileManager::SetFolder(&folder());
    EXPECT_EQ(TownMapRecord::Explored(), std::set<std::string>{kStreet});
}

TEST_F(TownMapStoryTest, ADamagedFileStartsTheTownUnexploredAndIsWrittenWholeAgain) {
    ASSERT_NO_FATAL_FAILURE(Open(Fixture("first_tasks.json"), [](engine::DataFolder& folder) {
        const std::string garbage = "\x7f\x45\x4c\x46 not a map";
        ASSERT_TRUE(folder.WriteAtomic(TownMapRecord::kFile,
                                       std::vector<std::uint8_t>(garbage.begin(), garbage.end())));
    }));
    // Checked before the hero moves: the garbage yields an empty town, neither an error nor stray
    // streets.
    EXPECT_TRUE(TownMapRecord::Explored().empty());
    RunToTheSign();
    Run(TownExplorerLogic::kKeepInterval + 0.1);
    // Read gives no value for a file that does not begin as a town map, so equality here also
    // shows that the garbage was replaced rather than added to.
    EXPECT_EQ(TownMapRecord::Read(File()), std::set<std::string>{kStreet});
}

TEST_F(TownMapKeptTest, ANewGameForgetsTheMapAndACopyThatDoesNotSaveWritesNone) {
    RunToTheSign();
    Run(TownExplorerLogic::kKeepInterval + 0.1);
    // The file must be there before the reset, or its absence afterwards would prove nothing.
    ASSERT_TRUE(folder().Exists(TownMapRecord::kFile));
    RuvaLife::ResetGame();
    EXPECT_TRUE(TownMapRecord::Explored().empty());
    EXPECT_FALSE(folder().Exists(TownMapRecord::kFile));

    // The reset has just removed the file, so if one exists after Flush, it was written by this
    // copy although the folder is held elsewhere. Flush asks for the write directly, without
    // waiting for the interval.
    folder().MarkHeldElsewhere();
    TownMapRecord::Reveal(kStreet);
    TownMapRecord::Flush();
    EXPECT_FALSE(folder().Exists(TownMapRecord::kFile));
    EXPECT_EQ(TownMapRecord::Explored(), std::set<std::string>{kStreet}) << "kept for the run";
}

}  // namespace
