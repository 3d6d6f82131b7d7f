// The town map: the streets cut between crossings, the streets a hero really runs (a side
// street passed at a crossing stays hidden), the file they are kept in, and the map window
// drawing them with the hero, opened by its key or from the pause and closed by the back key.
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputFrame.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "framework/file_system/FileManager.h"
#include "level/HudLevelFixture.h"
#include "level/TownExplorerLogic.h"
#include "level/TownStreets.h"
#include "state/RuvaLife.h"
#include "state/TownMapRecord.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTownMapUI.h"

namespace {

using D = HeroMoveDirection;

LevelData Parse(const std::string& entries) {
    auto parsed =
        LevelData::Parse(R"({"name": "t", "world": 1, "entries": [)" + entries + "]}", "t.json");
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.data : LevelData{};
}

std::set<std::string> Keys(const TownStreets& streets) {
    std::set<std::string> keys;
    for (const TownStreets::Piece& piece : streets.Pieces()) {
        keys.insert(piece.Key());
    }
    return keys;
}

// The corridor fixture: a street from the start through a crossing to a dead end, and from
// the crossing up round a bend to the goal.
const char* const kStartToCross = "0,0:0,10";
const char* const kCrossToDeadEnd = "0,10:0,20";
const char* const kCrossToBend = "-10,10:0,10";
const char* const kBendToGoal = "-10,10:-10,20";

TEST(TownStreets, RoadsAreCutAtEveryCheckpointOnThem) {
    auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/corridors.json");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(Keys(TownStreets::Of(*loaded.data)),
              (std::set<std::string>{kCrossToBend, kBendToGoal, kStartToCross, kCrossToDeadEnd}));
}

TEST(TownStreets, OverlappingRoadsAreOneStreetAndADeadEndsLastStepJoinsItsPiece) {
    const LevelData level = Parse(R"(
        {"kind": "road", "from": [0, 0], "to": [0, 12]},
        {"kind": "road", "from": [0, 8], "to": [0, 20]},
        {"kind": "checkpoint", "at": [0, 0], "exits": "R"},
        {"kind": "checkpoint", "at": [0, 10], "exits": "LR"},
        {"kind": "checkpoint", "at": [0, 18], "exits": "L"})");
    EXPECT_EQ(Keys(TownStreets::Of(level)), (std::set<std::string>{"0,0:0,10", "0,10:0,20"}));
}

TEST(TownStreets, OnlyAStreetsMiddleCountsAsRunningIt) {
    auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/corridors.json");
    ASSERT_TRUE(loaded) << loaded.error;
    const TownStreets streets = TownStreets::Of(*loaded.data);
    const struct {
        glm::vec2 at;
        const char* piece;  // null: none
    } cases[] = {
        {{0.0f, 5.0f}, kStartToCross},
        {{1.5f, 5.0f}, kStartToCross},     // off the middle line, still on the road
        {{0.0f, 12.5f}, kCrossToDeadEnd},  // past the crossing by more than half a street
        {{0.0f, 10.0f}, nullptr},          // the crossing itself belongs to no street
        {{-1.5f, 10.0f}, nullptr},         // nor its mouth into the side street
        {{-5.0f, 10.0f}, kCrossToBend},
        {{-10.0f, 15.0f}, kBendToGoal},
        {{5.0f, 5.0f}, nullptr},  // beside the road, on the house
    };
    for (const auto& c : cases) {
        const std::optional<std::size_t> piece = streets.PieceAt(c.at);
        EXPECT_EQ(piece ? streets.Pieces()[*piece].Key() : "none", c.piece ? c.piece : "none")
            << c.at.x << ", " << c.at.y;
    }
}

TEST(TownMapRecord, AFileThatIsNoTownMapReadsAsNothingAndStrayLinesAreLeftOut) {
    const std::set<std::string> keys{"0,0:0,10", "-10,10:0,10"};
    EXPECT_EQ(TownMapRecord::Read(TownMapRecord::Write(keys)), keys);
    EXPECT_EQ(TownMapRecord::Read(TownMapRecord::Write({})), std::set<std::string>{});
    for (const char* damaged : {"", "0,0:0,10\n", "\x01\x02garbage", "ruvalife-townmap 9\n"}) {
        EXPECT_EQ(TownMapRecord::Read(damaged), std::nullopt) << damaged;
    }
    const std::string stray = TownMapRecord::Write(keys) + "rm -rf\n0,0\n\n1,2:3\n";
    EXPECT_EQ(TownMapRecord::Read(stray), keys);
}

class TownMapRunTest : public HudLevelFixture {
protected:
    void SetUp() override {
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        HudLevelFixture::SetUp();
    }
    void TearDown() override { FileManager::SetFolder(nullptr); }

    void Key(engine::KeyCode key) {
        engine::InputFrame input;
        input.pressed = {key};
        world.Frame(0.02, input);
    }
    bool RunUntilStanding() {
        for (int i = 0; i < 600; ++i) {
            world.Frame();
            if (hero().LastMoveDir() == D::Idle) {
                return true;
            }
        }
        return false;
    }
    // Sends the hero each way in turn, each run to where he stops.
    void Run(std::initializer_list<engine::KeyCode> keys) {
        for (engine::KeyCode key : keys) {
            Key(key);
            ASSERT_TRUE(RunUntilStanding());
        }
    }
    glm::vec2 Ground() { return {at().x, at().z}; }
    TownExplorerLogic& explorer() { return *world.scene().FindObjectOfType<TownExplorerLogic>(); }
    PanelTownMapUI& map() { return *world.scene().FindObjectOfType<PanelTownMapUI>(true); }
    std::set<std::string> Explored() {
        std::set<std::string> keys;
        for (std::size_t i = 0; i < explorer().Streets.Pieces().size(); ++i) {
            if (explorer().IsExplored(i)) {
                keys.insert(explorer().Streets.Pieces()[i].Key());
            }
        }
        return keys;
    }
    // The streets the open map draws.
    std::set<std::string> Drawn() {
        std::set<std::string> keys;
        for (std::size_t i = 0; i < map().StreetImages().size(); ++i) {
            if (map().StreetImages()[i]->gameObject().activeInHierarchy()) {
                keys.insert(explorer().Streets.Pieces()[i].Key());
            }
        }
        return keys;
    }
    glm::vec2 CentreOf(const engine::UiImage& image) {
        const auto* rect = image.gameObject().GetComponent<engine::UiRect>();
        return rect->position + rect->size * 0.5f;
    }
};

TEST_F(TownMapRunTest, TheMapShowsExactlyTheStreetsRunAndTheHero) {
    EXPECT_TRUE(Explored().empty()) << "a new town is unexplored";

    // Right through the crossing to the dead end: the side street at the crossing stays hidden.
    Run({engine::KeyCode::RightArrow});
    EXPECT_EQ(Explored(), (std::set<std::string>{kStartToCross, kCrossToDeadEnd}));

    // Back, and up at the crossing to the bend, where the way up ends.
    Key(engine::KeyCode::LeftArrow);
    Run({engine::KeyCode::UpArrow});
    ASSERT_LT(glm::distance(Ground(), glm::vec2(-10.0f, 10.0f)), 1.6f) << "at the bend";
    const std::set<std::string> run{kStartToCross, kCrossToDeadEnd, kCrossToBend};
    EXPECT_EQ(Explored(), run);

    Key(engine::KeyCode::M);
    ASSERT_TRUE(map().IsShowed);
    EXPECT_TRUE(controller->IsGameOnPause()) << "the map holds the round";
    EXPECT_EQ(Drawn(), run);
    EXPECT_LT(glm::distance(CentreOf(*map().HeroMark), map().MapPoint(Ground())), 0.5f);
    Key(engine::KeyCode::M);
    EXPECT_FALSE(map().IsShowed);
    EXPECT_FALSE(controller->IsGameOnPause());
}

TEST_F(TownMapRunTest, FromThePauseTheBackKeyLeadsBackToThePauseThenToTheRound) {
    controller->ShowPausePanel();
    world.Frame();
    PanelPauseUI& pause = *world.scene().FindObjectOfType<PanelPauseUI>(true);
    pause.OnMap();
    ASSERT_TRUE(map().IsShowed);
    EXPECT_FALSE(pause.gameObject().activeSelf()) << "the map stands in the pause's place";

    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(map().IsShowed);
    EXPECT_TRUE(pause.IsShowed);
    EXPECT_TRUE(pause.gameObject().activeSelf());
    EXPECT_TRUE(controller->IsGameOnPause());

    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(pause.IsShowed);
    EXPECT_FALSE(controller->IsGameOnPause());
}

}  // namespace
