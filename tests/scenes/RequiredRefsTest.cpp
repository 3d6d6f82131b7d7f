// The one check of a built scene's required references: an unset one is named with its
// component, object and field, and every scene the game builds comes out complete.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/IRequiredRefs.h"
#include "framework/scene/RequiredRefs.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "scenes/ScreenFixture.h"
#include "state/RuvaLife.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelPauseUI.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component with two required references and one optional one.
class Wired : public engine::Component, public IRequiredRefs {
public:
    engine::GameObject* Target = nullptr;
    engine::Component* Helper = nullptr;
    engine::GameObject* Extra = nullptr;  // optional: never listed

    // The order of the Need calls is the order in which missing fields are listed, so Target comes
    // before Helper in the tests below.
    void ListRequiredRefs(RequiredRefs& refs) const override {
        refs.Need(Target, "Target").Need(Helper, "Helper");
    }
};

class RequiredRefsTest : public screentest::ScreenTest {
protected:
    // Registers the real scenes after the base fixture's own, so the level index builds the actual
    // level here and not the stub that counts loads. The level data must load first, which is why
    // the ASSERT stands before the dereference.
    void SetUp() override {
        ScreenTest::SetUp();
        auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        ASSERT_TRUE(loaded) << loaded.error;
        GameScenes::Register(*loaded.data);
        // The sink receives messages of every level; only errors are kept.
        engine::Log::SetSink([this](engine::Log::Level level, const std::string& message) {
            if (level == engine::Log::Level::Error) {
                errors.push_back(message);
            }
        });
    }
    // The sink captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override {
        engine::Log::SetSink({});
        ScreenTest::TearDown();
    }

    std::vector<std::string> errors;
};

TEST_F(RequiredRefsTest, NamesEachUnsetReferenceWithItsComponentAndObject) {
    engine::GameObject& object = scene().CreateObject("Gate");
    Wired& wired = object.AddComponent<Wired>();
    EXPECT_THAT(
        RequiredRefs::MissingIn(scene()),
        ElementsAre("Wired on 'Gate': Target is not set", "Wired on 'Gate': Helper is not set"));

    wired.Target = &object;
    EXPECT_THAT(RequiredRefs::MissingIn(scene()),
                ElementsAre("Wired on 'Gate': Helper is not set"));
    // Any non-null pointer counts as set, even one to the component itself.
    wired.Helper = &wired;
    EXPECT_THAT(RequiredRefs::MissingIn(scene()), IsEmpty()) << "optional ones are not asked";
}

TEST_F(RequiredRefsTest, HiddenObjectsAreCheckedAndDestroyedOnesAreNot) {
    engine::GameObject& hidden = scene().CreateObject("Hidden");
    Wired& wired = hidden.AddComponent<Wired>();
    // With Helper set, the hidden object has exactly one gap to report.
    wired.Helper = &wired;
    hidden.SetActive(false);
    engine::GameObject& gone = scene().CreateObject("Gone");
    // Both references are unset here, so a destroyed object that was still checked would add two
    // lines to the result.
    gone.AddComponent<Wired>();
    scene().Destroy(gone);
    Frame();

    const std::vector<std::string> missing = RequiredRefs::MissingIn(scene());
    EXPECT_THAT(missing, ElementsAre("Wired on 'Hidden': Target is not set"));
}

TEST_F(RequiredRefsTest, ReportLogsEachMissingReferenceAsAnErrorNamingTheScene) {
    Wired& wired = scene().CreateObject("Gate").AddComponent<Wired>();
    wired.Helper = &wired;
    // Report returns false when anything is missing, besides logging it.
    EXPECT_FALSE(RequiredRefs::Report(scene()));
    ASSERT_THAT(errors, ElementsAre(::testing::HasSubstr("Wired on 'Gate': Target is not set")));
    EXPECT_NE(errors[0].find("'" + scene().name() + "'"), std::string::npos) << errors[0];
}

TEST_F(RequiredRefsTest, EveryGameSceneIsBuiltWithAllItsRequiredReferences) {
    for (int index :
         {RuvaLife::kMenuScene, RuvaLife::kStoryScene, RuvaLife::kLevelScene, kMapScene}) {
        SCOPED_TRACE(index);
        Open(index);
        EXPECT_THAT(RequiredRefs::MissingIn(scene()), IsEmpty());
    }
    // The sink listens while the scenes are built, so this also catches errors logged along the
    // way that have nothing to do with references.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RequiredRefsTest, ALevelWithReferencesUnsetIsReportedByName) {
    Open(RuvaLife::kLevelScene);
    PanelActionUI& hud = Get<PanelActionUI>();
    LevelContoller& level = Get<LevelContoller>();
    // The name is read from the object, so the expected messages follow whatever the builder calls
    // it.
    const std::string hudName = hud.gameObject().name();
    hud.Darker = nullptr;
    hud.DebugLabel = nullptr;
    Get<PanelPauseUI>().Confirm = nullptr;  // optional: then Restart and Exit act at once
    level.CameraLogic = nullptr;
    level.ExitLogic = nullptr;  // optional: a level may have no exit

    // Three of the five cleared fields are expected; Confirm and ExitLogic must not appear. The
    // match ignores order, as the messages come from components on different objects.
    EXPECT_THAT(RequiredRefs::MissingIn(scene()),
                ::testing::UnorderedElementsAre(
                    "LevelContoller on 'LevelController': CameraLogic is not set",
                    "PanelActionUI on '" + hudName + "': Darker is not set",
                    "PanelActionUI on '" + hudName + "': DebugLabel is not set"));
}

}  // namespace
