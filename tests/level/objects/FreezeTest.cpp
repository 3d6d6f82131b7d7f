/*
 * Checks that pausing the level switches off the animators of its objects and that resuming
 * switches them on again. A table pairs each kind of object with a function that builds it on a
 * given animator, so that a single test can pause them all together in one level. Two further
 * tests look at what a frozen animator does with a trigger set meanwhile, and at the random
 * starting offset of animals.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "level/objects/AnimalLogic.h"
#include "level/objects/ButtonJumpLogic.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/ExitLogic.h"
#include "level/objects/FiendLogic.h"
#include "level/objects/GoldKeyLogic.h"
#include "level/objects/GroundButtonLogic.h"
#include "level/objects/ItemLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/MoneyLogic.h"
#include "level/objects/PrizeTimeLogic.h"
#include "level/objects/StaticFireLogic.h"
#include "level/objects/SwampGolemLogic.h"
#include "level/objects/TrapHlopLogic.h"

using objectstest::Level;

namespace {

using Maker = std::function<void(Level&, engine::GameObject&, engine::Animator&)>;

// Serves types that need nothing but their Anim pointer; T must have such a member. Exit and item
// also need the level's controller and so have their own makers in the table.
template <class T>
Maker Simple() {
    return
        [](Level&, engine::GameObject& o, engine::Animator& a) { o.AddComponent<T>().Anim = &a; };
}

}  // namespace

TEST(ObjectsFreeze, EveryAnimatedObjectStopsItsAnimationWhilePaused) {
    struct Case {
        const char* name;
        Maker make;
    };
    const Case cases[] = {
        {"timed door", Simple<DoorLogic>()},
        {"quest door", Simple<Door2Logic>()},
        {"lasting door", Simple<Door3Logic>()},
        {"ground button", Simple<GroundButtonLogic>()},
        {"jump button", Simple<ButtonJumpLogic>()},
        {"jump pad", Simple<JumperLogic>()},
        {"exit",
         [](Level& l, engine::GameObject& o, engine::Animator& a) {
             auto& exit = o.AddComponent<ExitLogic>();
             exit.Anim = &a;
             exit.Controller = l.controller;
         }},
        {"gold key", Simple<GoldKeyLogic>()},
        {"coin", Simple<MoneyLogic>()},
        {"time bonus", Simple<PrizeTimeLogic>()},
        {"item",
         [](Level& l, engine::GameObject& o, engine::Animator& a) {
             auto& item = o.AddComponent<ItemLogic>();
             item.Anim = &a;
             item.Init(l.controller);
         }},
        {"running enemy", Simple<EnemyRunLogic>()},
        {"swamp golem", Simple<SwampGolemLogic>()},
        {"snapping trap", Simple<TrapHlopLogic>()},
        {"fire", Simple<StaticFireLogic>()},
        {"fiend", Simple<FiendLogic>()},
        {"animal", Simple<AnimalLogic>()},
    };
    Level level;
    std::vector<engine::Animator*> anims;
    float z = 0.0f;
    for (const Case& c : cases) {
        // Each object stands 5 units further along z, so they do not overlap.
        auto& object = level.Object(c.name, {-50.0f, 0.0f, z += 5.0f});
        engine::Animator& anim = level.AddAnim(object, c.name);
        c.make(level, object, anim);
        // Pushed in table order, so anims[i] belongs to cases[i] and a failure prints the right
        // name.
        anims.push_back(&anim);
    }
    // The objects run for a moment before the pause, so it reaches them in normal play and not at
    // their start.
    level.Run(0.1f);
    level.Pause(true);
    // Time has to pass after the switch, as the objects get their chance to react in the following
    // frames; the same goes for resuming.
    level.Run(0.1f);
    for (size_t i = 0; i < anims.size(); ++i) {
        EXPECT_FALSE(anims[i]->enabled()) << cases[i].name;
    }
    level.Pause(false);
    level.Run(0.1f);
    for (size_t i = 0; i < anims.size(); ++i) {
        EXPECT_TRUE(anims[i]->enabled()) << cases[i].name;
    }
}

TEST(ObjectsFreeze, AFrozenAnimationHoldsItsPoseAndPlaysOnAfterThePause) {
    Level level;
    auto& object = level.Object("key", {-50.0f, 0.0f, 0.0f});
    engine::Animator& anim = level.AddAnim(object, "key");
    object.AddComponent<GoldKeyLogic>().Anim = &anim;
    level.Frame();
    level.Pause(true);
    // This frame lets the key freeze its animator before the trigger is set.
    level.Frame();
    // The trigger must be neither acted on nor lost: the state stays "Idle" for the paused half
    // second and becomes "Float" once play resumes.
    anim.SetTrigger("Float");
    level.Run(0.5f);
    EXPECT_EQ(anim.currentState(), "Idle");
    level.Pause(false);
    level.Run(0.1f);
    EXPECT_EQ(anim.currentState(), "Float");
}

TEST(ObjectsFreeze, AnimalsStartTheirLoopsAtRandomPoints) {
    Level level;
    std::vector<engine::Animator*> anims;
    for (int i = 0; i < 8; ++i) {
        auto& object = level.Object("animal", {-50.0f, 0.0f, 5.0f * static_cast<float>(i)});
        engine::Animator& anim = level.AddAnim(object, "animal");
        object.AddComponent<AnimalLogic>().Anim = &anim;
        anims.push_back(&anim);
    }
    // The offsets are read only after the animals have had their first frame.
    level.Frame();
    bool differ = false;
    for (engine::Animator* anim : anims) {
        const float offset = anim->GetFloat("OffsetVal");
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 1.0f);
        // One animal that differs from the first is enough. Demanding that all eight differ could
        // fail by chance, as two random values may coincide.
        differ = differ || offset != anims.front()->GetFloat("OffsetVal");
    }
    EXPECT_TRUE(differ);
}
