// The random player's checks: each broken rule is caught, and the game's own ways (random
// filler in the saves, a dialog board animating, a screen with a button) are let through.
#include "app/monkey/MonkeyWatch.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/GameObject.h"
#include "framework/file_system/FileManager.h"
#include "framework/file_system/SaveTestSupport.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/UserStateData.h"
#include "ui/level/ActionTaskDialogUI.h"

namespace {

TEST(MonkeyWatchTest, SaveFilesMustBeWhatTheGameWrites) {
    struct Case {
        const char* name;
        std::function<void(TempDataFolder&)> write;
        const char* problem;  // empty: none
    };
    // Save takes only a file name, so the folder argument goes unused and the TempDataFolder must
    // already exist when this runs. A failed ASSERT leaves just this lambda, not the whole test.
    const auto user = [](TempDataFolder&) {
        UserStateData state = UserStateData::DefaultUser();
        state.EpisodeNum = 3;
        ASSERT_TRUE(state.Save("sl.kfd"));
    };
    const std::vector<Case> cases = {
        {"none", [](TempDataFolder&) {}, ""},
        // Each write draws new filler: a second write is just as much the game's.
        {"written twice", [&](TempDataFolder& d) { user(d), user(d); }, ""},
        {"cut short",
         [&](TempDataFolder& d) {
             // A good save is written first, so the cut to 100 bytes is the only thing wrong with
             // it.
             user(d);
             Bytes bytes = d.Read("sl.kfd");
             bytes.resize(100);
             d.Write("sl.kfd", bytes);
         },
         "sl.kfd is not what the game writes"},
        {"a text length past the file",
         [](TempDataFolder& d) { d.Write("sl.kfd", Bytes(268, 0x7F)); }, "sl.kfd does not decode"},
        {"a flag byte the game never writes",
         [&](TempDataFolder& d) {
             user(d);
             Bytes bytes = d.Read("sl.kfd");
             bytes[12] = 7;  // InStory, after three filler values
             d.Write("sl.kfd", bytes);
         },
         "sl.kfd is not what the game writes"},
        {"a global file of another version",
         [](TempDataFolder&) {
             RuvaLifeGlobalData global;
             global.FileVersion = 12;
             ASSERT_TRUE(global.Save("gld.kfd"));
         },
         "gld.kfd is not what the game writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folder and watch are new for each case, so neither files nor a recorded failure carry
        // over to the next.
        TempDataFolder data;
        c.write(data);
        MonkeyWatch watch;
        watch.CheckSaves(10);
        if (std::string(c.problem).empty()) {
            // The streamed text is evaluated only when the expectation fails, that is, when there
            // is a failure to dereference.
            EXPECT_FALSE(watch.failure().has_value()) << *watch.failure();
        } else {
            ASSERT_TRUE(watch.failure().has_value());
            EXPECT_NE(watch.failure()->find(c.problem), std::string::npos) << *watch.failure();
        }
    }
}

TEST(MonkeyWatchTest, TheDialogCounterMayRiseForAnAnimationButNotStayRaised) {
    for (const long raisedFor : {100L, MonkeyWatch::kDialogCountFrames + 40}) {
        SCOPED_TRACE(raisedFor);
        enginetest::World world;
        auto& dialog = world.scene().CreateObject("Dialog").AddComponent<ActionTaskDialogUI>();
        MonkeyWatch watch;
        dialog.OnIncreaseAnimationCount();
        // The watch sees every eighth frame. The extra 40 frames of the second case give it at
        // least four looks past the limit while the counter is still raised.
        for (long frame = 0; frame < raisedFor; frame += 8) {
            watch.AfterFrame(&world.scene(), frame);
        }
        dialog.OnDecreaseAnimationCount();
        watch.AfterFrame(&world.scene(), raisedFor);
        // The counter is down again by now, so a failure found while it was raised must persist.
        // The expected result is worked out from the limit itself and follows it if the constant
        // changes.
        EXPECT_EQ(watch.failure().has_value(), raisedFor > MonkeyWatch::kDialogCountFrames);
    }
}

TEST(MonkeyWatchTest, AScreenWithNothingToTapFailsAfterAMinute) {
    enginetest::World world;
    MonkeyWatch watch;
    long frame = 0;
    // The empty scene may be watched up to and including the limit without failing. Were the limit
    // 80, the loop would watch frames 0 to 80 and leave frame at 88, and the call after it would
    // watch frame 96.
    for (; frame <= MonkeyWatch::kNoWayOnFrames && !watch.failure(); frame += 8) {
        watch.AfterFrame(&world.scene(), frame);
    }
    EXPECT_FALSE(watch.failure().has_value());
    watch.AfterFrame(&world.scene(), frame + 8);
    ASSERT_TRUE(watch.failure().has_value());
    EXPECT_NE(watch.failure()->find("no way on"), std::string::npos);
}

TEST(MonkeyWatchTest, ASceneThatKeepsGainingObjectsFails) {
    enginetest::World world;
    MonkeyWatch watch;
    world.scene().CreateObject("First");
    // The first watched frame sets the count that growth is measured from.
    watch.AfterFrame(&world.scene(), 0);
    for (std::size_t i = 0; i < MonkeyWatch::kObjectGrowth; ++i) {
        world.scene().CreateObject("More");
    }
    // Growth of exactly kObjectGrowth is still allowed; the one object added after this check tips
    // it over.
    watch.AfterFrame(&world.scene(), 8);
    EXPECT_FALSE(watch.failure().has_value());
    world.scene().CreateObject("OneTooMany");
    watch.AfterFrame(&world.scene(), 16);
    ASSERT_TRUE(watch.failure().has_value());
    EXPECT_NE(watch.failure()->find("objects"), std::string::npos);
}

}  // namespace
