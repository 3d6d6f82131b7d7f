/*
 * Walks a bare hero into trigger objects and checks what comes of it in the controller, the UiLog
 * record, the animators' log and the saved hero inventory. A test builds its own Level, puts its
 * objects in place and in most cases runs one frame before the hero first moves. HeroTo then runs
 * a frame after each move, so a result can be read straight after it. Pick-ups and exits answer to
 * the hero entering their box, so a second reaction needs him to leave and come back. The three
 * item tests use different item indexes (7, 3 and 4).
 */
#include <functional>

#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "level/LevelPrefabs.h"
#include "level/objects/ExitLogic.h"
#include "level/objects/GoldKeyLogic.h"
#include "level/objects/InventoryItemLogic.h"
#include "level/objects/ItemLogic.h"
#include "level/objects/MarkerPointer.h"
#include "level/objects/MoneyLogic.h"
#include "level/objects/PrizeTimeLogic.h"
#include "level/objects/SignBlockLogic.h"
#include "level/objects/TutorialPointLogic.h"
#include "state/RuvaLife.h"

using objectstest::Level;

namespace {

constexpr glm::vec3 kAt{0.0f, 0.0f, 0.0f};

// T needs an Anim member. The animator is added under the object's own name, so Entered(name,
// "Float") counts the states of this object; objects placed under one name share that count.
template <class T>
T& Place(Level& level, const std::string& name, glm::vec3 at = kAt) {
    auto& object = level.Object(name, at);
    Level::AddTrigger(object);
    level.AddAnim(object, name);
    T& logic = object.template AddComponent<T>();
    logic.Anim = object.template GetComponent<engine::Animator>();
    return logic;
}

// Walks the hero in and out of the pick-up twice.
void VisitTwice(Level& level, glm::vec3 at = kAt) {
    // The second round shows that a collected pick-up ignores a new entry. The four moves cost
    // four frames, 4 * 0.02 = 0.08 s of level time.
    for (int i = 0; i < 2; ++i) {
        level.HeroTo(at);
        level.HeroAway();
    }
}

}  // namespace

TEST(ObjectsPickups, EachPickupIsReportedOnceFloatsAwayAndOnlyTheCoinIsRemoved) {
    struct Case {
        // Used as object name, animator label and failure message alike.
        const char* name;
        std::function<PickupBaseLogic&(Level&, glm::vec3)> place;
        int keys;
        // Time expected on top of TotalTime; above zero it also means that one OnTimeAdded report
        // is expected.
        float seconds;
        // Whether the object itself is gone a little over a second after the pick-up.
        bool removed;
    };
    const Case cases[] = {
        {"key",
         [](Level& l, glm::vec3 at) -> PickupBaseLogic& {
             return Place<GoldKeyLogic>(l, "key", at);
         },
         1, 0.0f, false},
        {"bonus",
         [](Level& l, glm::vec3 at) -> PickupBaseLogic& {
             auto& bonus = Place<PrizeTimeLogic>(l, "bonus", at);
             bonus.AddTime = PrizeTimes::Second30;
             return bonus;
         },
         0, 30.0f, false},
        {"coin",
         [](Level& l, glm::vec3 at) -> PickupBaseLogic& {
             return Place<MoneyLogic>(l, "coin", at);
         },
         0, 0.0f, true},
    };
    // The cases share one level, so totals are compared with their value before each visit.
    Level level;
    float z = 0.0f;
    for (const Case& c : cases) {
        // Gives z = 10, 20 and 30, far enough apart for the unit boxes that the hero touches one
        // pick-up at a time.
        const glm::vec3 at{0.0f, 0.0f, z += 10.0f};
        PickupBaseLogic& pickup = c.place(level, at);
        level.Frame();
        const int keysBefore = level.controller->GoldKeyCollected();
        const float timeBefore = level.controller->TotalTime();
        const size_t bonusesBefore = level.ui.addTimes.size();

        VisitTwice(level, at);
        EXPECT_TRUE(pickup.IsCollected()) << c.name;
        EXPECT_EQ(level.controller->GoldKeyCollected() - keysBefore, c.keys) << c.name;
        EXPECT_FLOAT_EQ(level.controller->TotalTime() - timeBefore, c.seconds) << c.name;
        EXPECT_EQ(level.ui.addTimes.size() - bonusesBefore, c.seconds > 0.0f ? 1u : 0u) << c.name;
        EXPECT_EQ(level.Entered(c.name, "Float"), 1) << c.name;

        engine::GameObject& object = pickup.gameObject();
        // With the frames of the visits this is a bit under 0.9 s after the pick-up, and the next
        // run takes it to about 1.26 s. The coin must go between the two, leaving its Float
        // animation time to play.
        level.Run(0.8f);
        EXPECT_FALSE(object.destroyed()) << c.name;
        level.Run(0.4f);
        EXPECT_EQ(object.destroyed(), c.removed) << c.name;
    }
    // Over all three cases the key alone reports to the interface as a key.
    EXPECT_EQ(level.ui.goldKeys, std::vector<int>{1});
}

TEST(ObjectsPickups, TheThirdKeyActivatesTheExitAndTheFourthStillCounts) {
    Level level;
    auto& exit = Place<ExitLogic>(level, "exit", {0.0f, 0.0f, 40.0f});
    exit.Controller = level.controller;
    // The link is needed both ways: the controller activates the exit through this pointer, and
    // the exit has its own to the controller.
    level.controller->ExitLogic = &exit;
    for (int i = 0; i < 4; ++i) {
        // Keys lie at z = 0, 10, 20 and 30, short of the exit at 40, so collecting them never wins
        // the round.
        Place<GoldKeyLogic>(level, "key", {0.0f, 0.0f, 10.0f * static_cast<float>(i)});
    }
    level.Frame();
    for (int i = 0; i < 4; ++i) {
        level.HeroTo({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
        // i counts from zero, so i = 2 is the third key: inactive, inactive, active, active.
        EXPECT_EQ(exit.IsActive(), i >= 2) << i;
    }
    EXPECT_EQ(level.ui.goldKeys, (std::vector<int>{1, 2, 3, 4}));
    // Both the third and the fourth key are reported with allFound set, yet the exit enters its
    // Active state once.
    EXPECT_EQ(level.ui.allKeys, 2);
    level.Frame();
    EXPECT_EQ(level.Entered("exit", "Active"), 1);
}

TEST(ObjectsPickups, TheExitWinsOnlyWhenActiveAndAHeroAlreadyInsideMustStepInAgain) {
    Level level;
    auto& exit = Place<ExitLogic>(level, "exit");
    // The controller is not told of this exit, as the test activates it by hand instead of through
    // keys.
    exit.Controller = level.controller;
    level.Frame();

    level.HeroTo(kAt);
    EXPECT_EQ(level.ui.wins, 0);
    exit.Activate();
    // Ten frames with the hero standing inside: activation alone does not count him as entering.
    level.Run(0.2f);
    EXPECT_EQ(level.ui.wins, 0);
    EXPECT_FALSE(level.controller->IsGameEnd());

    level.HeroAway();
    level.HeroTo(kAt);
    EXPECT_EQ(level.ui.wins, 1);
    EXPECT_TRUE(level.controller->IsGameEnd());
}

TEST(ObjectsPickups, AnItemGoesIntoTheLeadHerosInventoryOnceAndShowsItsPictureForTwoSeconds) {
    Level level;
    // Stands in for the picture prefab with the least it needs, and must be registered before the
    // hero reaches the item.
    engine::PrefabRegistry::Register(LevelPrefabs::kInventItem, [](engine::GameObject& root) {
        auto& pic = root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<InventoryItemLogic>().Pic = &pic;
    });
    auto& item = Place<ItemLogic>(level, "item");
    item.ItemIndex = 7;
    item.Init(level.controller);
    level.Frame();
    // Without this the check after the visit could pass on an inventory that already held item 7.
    ASSERT_FALSE(RuvaLife::UserState().HasHeroInventory(1, HeroTypes::Hero1, 7));

    VisitTwice(level);
    EXPECT_TRUE(RuvaLife::UserState().HasHeroInventory(1, HeroTypes::Hero1, 7));
    EXPECT_EQ(level.Entered("item", "Float"), 1);
    auto pictures = level.world.scene().FindObjectsOfType<InventoryItemLogic>();
    // One picture for two visits, so the second entry spawned nothing.
    ASSERT_EQ(pictures.size(), 1u);
    engine::GameObject& picture = pictures.front()->gameObject();
    // Lying on its side, the box reaches 0.19 below its middle: it rests on the ground.
    EXPECT_GE(picture.transform().position().y, kAt.y + 0.19f);
    // About 1.86 s after the pick-up the picture is still there; 0.4 s more passes the two
    // seconds.
    level.Run(1.8f);
    EXPECT_FALSE(picture.destroyed());
    level.Run(0.4f);
    EXPECT_TRUE(picture.destroyed());
    EXPECT_FALSE(item.gameObject().destroyed());
}

TEST(ObjectsPickups, AnItemWithoutItsControllerStaysToBePickedUpLater) {
    Level level;
    auto& item = Place<ItemLogic>(level, "item");
    item.ItemIndex = 3;
    level.Frame();
    level.HeroTo(kAt);
    EXPECT_FALSE(item.IsCollected());
    // The refused entry is not retried while the hero stands inside, so he leaves before the
    // controller is set and enters afresh.
    level.HeroAway();
    item.Init(level.controller);
    level.HeroTo(kAt);
    EXPECT_TRUE(item.IsCollected());
    EXPECT_TRUE(RuvaLife::UserState().HasHeroInventory(1, HeroTypes::Hero1, 3));
}

TEST(ObjectsPickups, AHiddenItemIsOutOfSightAndCannotBePickedUp) {
    Level level;
    auto& item = Place<ItemLogic>(level, "item");
    auto& cube = level.Object("cube", {50.0f, 0.0f, 0.0f});
    auto& quad = level.Object("quad", {50.0f, 0.0f, 0.0f});
    // The two visible parts are separate objects known to the item by pointer, so hiding the item
    // has to switch off each of them.
    item.CubeObject = &cube;
    item.QuadObject = &quad;
    item.ItemIndex = 4;
    item.Init(level.controller);
    level.Frame();
    item.JustHide();
    EXPECT_FALSE(cube.activeSelf());
    EXPECT_FALSE(quad.activeSelf());
    EXPECT_FALSE(item.gameObject().activeSelf());  // its animator sits on the item's object
    level.HeroTo(kAt);
    EXPECT_FALSE(RuvaLife::UserState().HasHeroInventory(1, HeroTypes::Hero1, 4));
}

TEST(ObjectsPickups, ATutorialPointShowsItsStepOnceAndPausesTheLevel) {
    Level level;
    auto& object = level.Object("tutorial", kAt);
    Level::AddTrigger(object);
    object.AddComponent<TutorialPointLogic>().TutorialNum = 2;
    level.Frame();
    level.HeroTo(kAt);
    EXPECT_EQ(level.ui.tutorials, std::vector<int>{2});
    EXPECT_TRUE(level.controller->IsGameOnPause());
    // The panel is closed first, so the second entry is not made with the tutorial still up.
    level.controller->HideTutorialPanel();
    level.HeroAway();
    level.HeroTo(kAt);
    EXPECT_EQ(level.ui.tutorials, std::vector<int>{2});
}

TEST(ObjectsPickups, ASignHidesItselfAtTheEndOfItsHideAnimation) {
    Level level;
    auto& sign = level.Object("sign", kAt);
    auto& logic = sign.AddComponent<SignBlockLogic>();
    // The event is passed in directly, with no animator or frame involved: the name decides, and
    // the sign is hidden before the call returns.
    logic.OnAnimationEvent("SomethingElse");
    EXPECT_TRUE(sign.activeSelf());
    logic.OnAnimationEvent("SignBlockHide");
    EXPECT_FALSE(sign.activeSelf());
}

TEST(ObjectsPickups, TheBuildersMarkerStandsBelowTheGroundPlanePoint) {
    Level level;
    auto& marker = level.Object("marker", kAt);
    // The two-part position maps to x and z, with y fixed at -2: (3, 5) becomes (3, -2, 5).
    marker.AddComponent<MarkerPointer>().SetPosition({3.0f, 5.0f});
    EXPECT_EQ(marker.transform().localPosition(), glm::vec3(3.0f, -2.0f, 5.0f));
}
