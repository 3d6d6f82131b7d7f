/*
 * Puts the town's figures and the dialog bubble into a small test level and checks what a player
 * would see and hear: poses, models, places, the wizard's spell and the bubble coming and going.
 * The fixture sets up a running level controller, a tagged spell effect and an audio recorder. A
 * test calls a method on a figure, runs frames of a fixed step, and then reads the animator, the
 * transform, the tagged effects or the recorded sounds. Delays are measured by adding up those
 * steps, so they are exact to about one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../engine/EventLog.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/AudioSource.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/SpriteRenderer.h"
#include "level/LevelContoller.h"
#include "level/LevelPrefabs.h"
#include "level/LevelRefsFixture.h"
#include "tasks/DialogBubbleLogic.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"

namespace {

// This tag is the link between the registered prefab and Effects(), which finds spawned effects by
// it.
constexpr const char* kEffectTag = "WizardMagic";
// Seconds per test frame. A delay of 0.4 s is eight frames, and timing checks allow one step of
// error plus a little for rounding.
constexpr double kStep = 0.05;

// A level scene with a running level controller and the wizard's spell effect registered.
class Townspeople : public ::testing::Test {
protected:
    Townspeople() {
        // The prefab gets nothing but the tag, which is enough to find, count and place an effect.
        engine::PrefabRegistry::Register(LevelPrefabs::kWizardMagic,
                                         [](engine::GameObject& root) { root.SetTag(kEffectTag); });
        engine::GameObject& holder = world.scene().CreateObject("LevelController");
        holder.AddComponent<engine::AudioSource>();
        level = &holder.AddComponent<LevelContoller>();
        // The controller has its references before the first frame runs it, and the pause is
        // lifted after that frame, so each test begins in a running level.
        leveltest::FillRequiredRefs(world.scene(), *level);
        world.Frame();
        level->JustPauseOff();
        // Installed last, so sounds made while the level is set up stay out of audio.calls, which
        // tests compare by exact count.
        engine::AudioListener::UseBackend(&audio);
    }
    // The listener holds a pointer to the `audio` member, so it is detached here, before the
    // members are destroyed.
    ~Townspeople() override { engine::AudioListener::UseBackend(nullptr); }

    // T must have a LevelContoller2 field. The place is set before the component is added and the
    // level right after it, so both are there when the next frame runs.
    template <class T>
    T& Person(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
        engine::GameObject& o = world.scene().CreateObject(name);
        o.transform().SetLocalPosition(at);
        T& person = o.AddComponent<T>();
        person.LevelContoller2 = level;
        return person;
    }

    // Searches the scene anew on each call, so an effect that has been destroyed drops out of the
    // result.
    std::vector<engine::GameObject*> Effects() {
        return world.scene().FindGameObjectsWithTag(kEffectTag);
    }

    // Runs frames of kStep until `done` holds or `limit` seconds passed; the seconds it took.
    double RunUntil(const std::function<bool()>& done, double limit) {
        // The condition is tested before the first frame, so one that already holds gives 0.
        // Reaching the limit is not reported as a failure: callers must check the returned time or
        // the state. With a condition that is always false this is a plain wait.
        double t = 0.0;
        while (!done() && t < limit) {
            world.Frame(kStep);
            t += kStep;
        }
        return t;
    }

    enginetest::World world;
    engine::RecordingAudioBackend audio;
    LevelContoller* level = nullptr;
};

using Bools = std::map<std::string, bool>;

// Compares the booleans and also the state reached. The booleans change at once but the state
// follows in a frame, so run one before calling this.
void ExpectPose(engine::Animator& anim, const Bools& bools, const std::string& state) {
    for (const auto& [name, value] : bools) {
        EXPECT_EQ(anim.GetBool(name), value) << name;
    }
    EXPECT_EQ(anim.currentState(), state);
}

TEST_F(Townspeople, EachPoseSwitchSetsItsBooleanAloneAndTheFigureTakesThatPose) {
    auto& mayor = Person<PercBammerLogic>("mayor");
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    auto& boatman = Person<PercWorld1Perc1Logic>("boatman");
    struct Case {
        const char* name;
        std::function<void()> op;
        // Copied while the table is built, so Anim has to be set as soon as the component is
        // added, before any frame has run; the ASSERT_NE below guards this.
        engine::Animator* anim;
        Bools bools;
        const char* state;
    };
    // AnimWorking ends in the Idle pose, which is why the boatman's last row names Idle and no
    // working state.
    const std::vector<Case> cases = {
        {"mayor sits",
         [&] { mayor.AnimSitting(); },
         mayor.Anim,
         {{"Standing", false}, {"Sitting", true}, {"Backing", false}},
         "Sitting"},
        {"mayor backs",
         [&] { mayor.AnimBacking(); },
         mayor.Anim,
         {{"Standing", false}, {"Sitting", false}, {"Backing", true}},
         "Backing"},
        {"mayor stands",
         [&] { mayor.AnimStanding(); },
         mayor.Anim,
         {{"Standing", true}, {"Sitting", false}, {"Backing", false}},
         "Standing"},
        {"wizard tries",
         [&] { wizard.AnimTryWizard(); },
         wizard.Anim,
         {{"Standing", false}, {"TryWizard", true}, {"DoMagic", false}},
         "TryWizard"},
        {"wizard casts",
         [&] { wizard.AnimDoMagic(); },
         wizard.Anim,
         {{"Standing", false}, {"TryWizard", false}, {"DoMagic", true}},
         "DoMagic"},
        {"wizard stands",
         [&] { wizard.AnimStanding(); },
         wizard.Anim,
         {{"Standing", true}, {"TryWizard", false}, {"DoMagic", false}},
         "Standing"},
        {"boatman talks",
         [&] { boatman.AnimTalking(); },
         boatman.Anim,
         {{"Idle", false}, {"Talking", true}},
         "Talking"},
        {"boatman works",
         [&] { boatman.AnimWorking(); },
         boatman.Anim,
         {{"Idle", true}, {"Talking", false}},
         "Idle"},
    };
    // The rows run in order on the same figures, so each also shows that the previous boolean was
    // cleared: "mayor backs" begins with Sitting still true.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.anim, nullptr);
        c.op();
        world.Frame(kStep);
        ExpectPose(*c.anim, c.bools, c.state);
    }
}

TEST_F(Townspeople, FiguresWearThePersonModelInTheirOwnColourAndKeepASceneModel) {
    engine::Scene& scene = world.scene();
    // Colours and the wizard's own renderer are set after the components are added. The checks
    // pass only if a figure chooses its model no earlier than EndBuild.
    scene.BeginBuild();
    auto& mayor = Person<PercBammerLogic>("mayor");
    mayor.Color = {0.1f, 0.2f, 0.3f, 1.0f};
    auto& worker = Person<PercWorld1Perc1Logic>("worker");
    worker.Color = {0.9f, 0.8f, 0.7f, 1.0f};
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    auto& own = wizard.gameObject().AddComponent<engine::MeshRenderer>();
    // A renderer that is already on the object wins: afterwards there must still be exactly one,
    // with this mesh.
    own.mesh = "wizard-robe";
    scene.EndBuild();

    for (auto [person, color] : {std::pair{&mayor.gameObject(), mayor.Color},
                                 std::pair{&worker.gameObject(), worker.Color}}) {
        auto* renderer = person->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << person->name();
        EXPECT_EQ(renderer->mesh, "person");
        EXPECT_EQ(renderer->color, color);
        EXPECT_NE(person->GetComponent<engine::Animator>(), nullptr);
    }
    EXPECT_EQ(wizard.gameObject().GetComponents<engine::MeshRenderer>().size(), 1u);
    EXPECT_EQ(wizard.gameObject().GetComponent<engine::MeshRenderer>()->mesh, "wizard-robe");
}

TEST_F(Townspeople, PlacingPutsThemOnTheGroundPlaneTurnedAboutTheVertical) {
    // The starting heights differ from zero and from each other, so keeping the height cannot be
    // confused with dropping to the ground.
    auto& mayor = Person<PercBammerLogic>("mayor", {1.0f, 2.5f, 3.0f});
    auto& wizard = Person<PercWizardOdbolLogic>("wizard", {0.0f, 1.25f, 0.0f});
    auto& gamin = Person<PercWorld1Perc1Logic>("gamin", {0.0f, 4.0f, 0.0f});
    struct Case {
        const char* name;
        std::function<void()> op;
        engine::Transform* t;
        glm::vec3 pos;
        float yaw;
    };
    // The second number of the flat position becomes z: {20, -92} at height 2.5 gives (20, 2.5,
    // -92). With three arguments the middle one is the height and the last the turn. Rows share
    // `gamin`, so their order matters: "negative turn" expects height 0 because the row before it
    // lowered him from 4.
    const std::vector<Case> cases = {
        {"mayor keeps his height",
         [&] {
             mayor.PlaceOnPosition({20.0f, -92.0f}, 45.0f);
         },
         &mayor.transform(),
         {20.0f, 2.5f, -92.0f},
         45.0f},
        {"wizard keeps his height",
         [&] {
             wizard.PlaceOnPosition({41.0f, -11.0f}, 90.0f);
         },
         &wizard.transform(),
         {41.0f, 1.25f, -11.0f},
         90.0f},
        {"townsperson keeps his height",
         [&] {
             gamin.PlaceOnPosition({-24.55f, -200.85f}, 136.52f);
         },
         &gamin.transform(),
         {-24.55f, 4.0f, -200.85f},
         136.52f},
        {"townsperson at a height",
         [&] {
             gamin.PlaceOnPosition({97.53f, -111.97f}, 0.0f, 22.0f);
         },
         &gamin.transform(),
         {97.53f, 0.0f, -111.97f},
         22.0f},
        {"negative turn",
         [&] {
             gamin.PlaceOnPosition({1.0f, 2.0f}, -90.0f);
         },
         &gamin.transform(),
         {1.0f, 0.0f, 2.0f},
         270.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.op();
        const glm::vec3 p = c.t->localPosition();
        EXPECT_NEAR(p.x, c.pos.x, 1e-4f);
        EXPECT_NEAR(p.y, c.pos.y, 1e-4f);
        EXPECT_NEAR(p.z, c.pos.z, 1e-4f);
        const glm::vec3 euler = c.t->localEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        // Angles are read back between 0 and 360, so a turn of -90 is expected as 270.
        EXPECT_NEAR(euler.y, c.yaw, 1e-3f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    }
}

TEST_F(Townspeople, ATownspersonIsShownAndHiddenWithHisObject) {
    auto& soldier = Person<PercWorld1Perc1Logic>("soldier");
    // Find skips inactive objects, so whoever hides a figure must keep a reference to it in order
    // to call PercEnable later.
    soldier.PercDisable();
    EXPECT_FALSE(soldier.gameObject().activeSelf());
    EXPECT_EQ(world.scene().Find("soldier"), nullptr);
    soldier.PercEnable();
    EXPECT_EQ(world.scene().Find("soldier"), &soldier.gameObject());
}

TEST_F(Townspeople, TheMayorFreezesWhileTheLevelIsPaused) {
    auto& mayor = Person<PercBammerLogic>("mayor");
    // Lets the animator settle in Standing first, so the frozen state below has a known value.
    world.Frame(kStep);
    level->JustPauseOn();
    mayor.AnimSitting();
    world.Frame(kStep);
    EXPECT_FALSE(mayor.Anim->enabled());
    EXPECT_EQ(mayor.Anim->currentState(), "Standing");
    level->JustPauseOff();
    world.Frame(kStep);
    EXPECT_TRUE(mayor.Anim->enabled());
    // The frame before this one switches the animator back on; this one gives it time to take up
    // the pose that was asked for during the pause and must not be lost.
    world.Frame(kStep);
    EXPECT_EQ(mayor.Anim->currentState(), "Sitting");
}

TEST_F(Townspeople, AMoveWithoutAnimationPlacesTheWizardAtOnceWithoutASpell) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard", {2.5f, 0.0f, -71.45f});
    wizard.TryPlaceOnPosition({20.0f, -92.0f}, 45.0f, false);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(20.0f, 0.0f, -92.0f));
    // Three seconds outlast the 2.0 s of the longest spell tested here, and an effect lives for
    // five, so one started by mistake would still be found.
    RunUntil([] { return false; }, 3.0);
    EXPECT_FALSE(wizard.SpellRunning());
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(wizard.Anim->GetBool("TryWizard"));
    EXPECT_TRUE(audio.calls.empty());
}

// The quest script asks for the move with animation, then starts the spell after the dialog.
TEST_F(Townspeople, AMoveWithAnimationWaitsForTheSpellItsEffectAndThenTheJump) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard", {2.5f, 0.0f, -71.45f});
    wizard.AudioMagicDo = engine::MakeClip("wizard-magic");
    // Asking for the move first changes the timing of the spell: effect at 0.4 s and end at 0.6 s,
    // against 1.8 s and 2.0 s when no move was asked for. Keep the two calls in this order.
    wizard.TryPlaceOnPosition({20.0f, -92.0f}, 45.0f, true);
    wizard.AnimDoMagic();
    // No frame has run yet, so the sound must start inside AnimDoMagic itself.
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].what, "oneshot");
    EXPECT_EQ(audio.calls[0].clip, "wizard-magic");

    const double effectAt = RunUntil([&] { return !Effects().empty(); }, 3.0);
    EXPECT_NEAR(effectAt, 0.4, kStep + 1e-6);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(2.5f, 0.0f, -71.45f));
    ASSERT_EQ(Effects().size(), 1u);
    const glm::vec3 fx = Effects().front()->transform().position();
    // The effect appears beside the place where he still stands, not at the goal: x is 2.5 + 1.94
    // = 4.44 and z is unchanged.
    EXPECT_NEAR(fx.x, 2.5f + 1.94f, 1e-4f);
    EXPECT_NEAR(fx.y, 2.268f, 1e-4f);
    EXPECT_NEAR(fx.z, -71.45f, 1e-4f);

    // RunUntil counts from zero on each call, so the time up to the effect is added. The exact
    // comparison of x works because 20 is assigned as a whole and not approached in steps.
    const double jumpAt =
        effectAt + RunUntil([&] { return wizard.transform().localPosition().x == 20.0f; }, 3.0);
    EXPECT_NEAR(jumpAt, 0.6, kStep + 1e-6);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(20.0f, 0.0f, -92.0f));
    EXPECT_TRUE(wizard.Anim->GetBool("TryWizard"));
    EXPECT_FALSE(wizard.Anim->GetBool("DoMagic"));
    EXPECT_FALSE(wizard.SpellRunning());
    EXPECT_FALSE(wizard.MoveWaiting());
    EXPECT_EQ(Effects().size(), 1u);  // one effect per spell
}

TEST_F(Townspeople, PausingTheLevelDuringTheSpellDelaysEffectAndJumpByThePause) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    wizard.TryPlaceOnPosition({41.0f, -11.0f}, 90.0f, true);
    wizard.AnimDoMagic();
    // Uses up 0.2 s of the 0.4 s before the effect, so 0.2 s must remain after the pause; the jump
    // then follows another 0.2 s later, as 0.6 - 0.4.
    RunUntil([] { return false; }, 0.2);
    level->JustPauseOn();
    // A paused second is longer than the whole 0.6 s spell, so a clock that kept running would
    // produce the effect here.
    RunUntil([] { return false; }, 1.0);
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(wizard.Anim->enabled());
    level->JustPauseOff();
    const double effectAfter = RunUntil([&] { return !Effects().empty(); }, 3.0);
    EXPECT_NEAR(effectAfter, 0.2, kStep + 1e-6);
    const double jumpAfter =
        RunUntil([&] { return wizard.transform().localPosition().x == 41.0f; }, 3.0);
    EXPECT_NEAR(jumpAfter, 0.2, kStep + 1e-6);
    EXPECT_TRUE(wizard.Anim->enabled());
}

TEST_F(Townspeople, AMoveWithAnimationButNoSpellHappensOnTheNextFrame) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    // The move is only noted here and carried out in the next frame if no spell is running by
    // then. A script that wants the move to wait must therefore call AnimDoMagic before that
    // frame.
    wizard.TryPlaceOnPosition({41.0f, -11.0f}, 90.0f, true);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(0.0f));
    world.Frame(kStep);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(41.0f, 0.0f, -11.0f));
    EXPECT_TRUE(wizard.Anim->GetBool("TryWizard"));
    EXPECT_TRUE(Effects().empty());
}

TEST_F(Townspeople, ASpellOfAFreshWizardRunsTwoSecondsWithTheEffectNearItsEnd) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    wizard.AnimDoMagic();
    const double effectAt = RunUntil([&] { return !Effects().empty(); }, 5.0);
    // As in the shorter spell, the effect comes 0.2 s before the end: 2.0 - 1.8 here and 0.6 - 0.4
    // there.
    EXPECT_NEAR(effectAt, 1.8, kStep + 1e-6);
    const double endAt = effectAt + RunUntil([&] { return !wizard.SpellRunning(); }, 5.0);
    EXPECT_NEAR(endAt, 2.0, kStep + 1e-6);
    EXPECT_EQ(wizard.transform().localPosition(), glm::vec3(0.0f));  // no move was asked
}

TEST_F(Townspeople, TheSpellEffectIsDestroyedFiveSecondsAfterItAppears) {
    auto& wizard = Person<PercWizardOdbolLogic>("wizard");
    wizard.TryPlaceOnPosition({1.0f, 1.0f}, 0.0f, true);
    wizard.AnimDoMagic();
    RunUntil([&] { return !Effects().empty(); }, 3.0);
    ASSERT_EQ(Effects().size(), 1u);
    engine::GameObject* effect = Effects().front();
    // The two checks fall at about 4.9 s and 5.1 s, two steps on either side of the five seconds,
    // so an error of one frame does not matter.
    RunUntil([] { return false; }, 4.9);
    EXPECT_FALSE(effect->destroyed());
    RunUntil([] { return false; }, 0.2);
    EXPECT_TRUE(effect->destroyed());
    EXPECT_TRUE(Effects().empty());
}

// Adds a dialog bubble to the town scene, with its picture on a child object. The bubble component
// is added after the child and is never told about the sprite, so it has to find it in its
// children by itself; the first test compares the two pointers.
class Bubble : public Townspeople {
protected:
    Bubble() {
        engine::Scene& scene = world.scene();
        scene.BeginBuild();
        engine::GameObject& o = scene.CreateObject("Bubble1");
        // The height differs from any passed to SignShow, so a bubble that took over the given
        // height would be noticed.
        o.transform().SetLocalPosition({0.0f, 5.5f, 0.0f});
        engine::GameObject& pic = scene.CreateObject("pic", &o.transform());
        sprite = &pic.AddComponent<engine::SpriteRenderer>();
        bubble = &o.AddComponent<DialogBubbleLogic>();
        scene.EndBuild();
    }
    engine::SpriteRenderer* sprite = nullptr;
    DialogBubbleLogic* bubble = nullptr;
};

TEST_F(Bubble, ShowsAtTheGroundPlaceKeepingItsHeightAndMirroredWhenLookingRight) {
    EXPECT_EQ(bubble->BubbleSprite, sprite);
    EXPECT_FALSE(sprite->enabled());
    // True comes first, so the second round also shows that mirroring is undone and not only
    // switched on.
    for (bool lookRight : {true, false}) {
        SCOPED_TRACE(lookRight);
        // Only x and z of the place are used: -1.5 is dropped and the bubble stays at 5.5.
        bubble->SignShow({3.0f, -1.5f, -48.26f}, lookRight);
        EXPECT_EQ(bubble->transform().localPosition(), glm::vec3(3.0f, 5.5f, -48.26f));
        EXPECT_EQ(sprite->flipX, lookRight);
        EXPECT_TRUE(sprite->enabled());
        EXPECT_TRUE(bubble->Anim->GetBool("Show"));
        EXPECT_FALSE(bubble->Anim->GetBool("Hide"));
    }
}

TEST_F(Bubble, HidingPlaysAwayAndThenTheBubbleIsGone) {
    bubble->SignShow({1.0f, 0.0f, 1.0f}, false);
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(bubble->Anim->currentState(), "Shown");
    bubble->SignHide();
    EXPECT_FALSE(bubble->Anim->GetBool("Show"));
    EXPECT_TRUE(bubble->Anim->GetBool("Hide"));
    // SignHide only starts the change. The picture may go off no sooner than the end of the
    // playing away, and one frame is too short for that.
    world.Frame(kStep);
    EXPECT_TRUE(sprite->enabled());  // still playing away
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(bubble->Anim->currentState(), "Hidden");
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(Bubble, ShownTwiceStaysShownAndHiddenTwiceStaysHidden) {
    bubble->SignShow({1.0f, 0.0f, 1.0f}, false);
    RunUntil([] { return false; }, 0.5);
    // A second call on a visible bubble must still move it, without sending it through Hidden.
    bubble->SignShow({2.0f, 0.0f, 2.0f}, true);
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(bubble->Anim->currentState(), "Shown");
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(bubble->transform().localPosition(), glm::vec3(2.0f, 5.5f, 2.0f));

    bubble->SignHide();
    RunUntil([] { return false; }, 0.5);
    // Hiding a bubble that is already hidden must not bring the picture back for another round.
    bubble->SignHide();
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(bubble->Anim->currentState(), "Hidden");
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(Bubble, ShowingAgainWhileItPlaysAwayBringsItBack) {
    bubble->SignShow({1.0f, 0.0f, 1.0f}, false);
    RunUntil([] { return false; }, 0.5);
    bubble->SignHide();
    world.Frame(kStep);
    // Comes one frame into the playing away, so the new Show has to win over a Hide that is
    // already under way.
    bubble->SignShow({4.0f, 0.0f, 4.0f}, true);
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(bubble->Anim->currentState(), "Shown");
    EXPECT_TRUE(sprite->enabled());
}

}  // namespace
