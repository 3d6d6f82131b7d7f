// The built town plays by the sound settings: sound off silences everything through the
// master volume, music off keeps the level's tune from starting, and effects still play.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/AudioSource.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"

namespace {

struct Settings {
    bool sound;
    bool music;
};

// The recorder stands in for real audio output, so the test reads which calls were made instead of
// listening.
class LevelSoundSettings : public ::testing::TestWithParam<Settings> {
protected:
    void SetUp() override { engine::AudioListener::UseBackend(&audio); }
    // Runs before the fixture's members are destroyed, so the listener is not left pointing at a
    // dead recorder.
    void TearDown() override { engine::AudioListener::UseBackend(nullptr); }

    // Counts exact matches of both call kind and clip name; comparing with 1 therefore also fails
    // if a sound starts twice.
    long Calls(const std::string& what, const std::string& clip) const {
        return std::count_if(audio.calls.begin(), audio.calls.end(), [&](const auto& call) {
            return call.what == what && call.clip == clip;
        });
    }

    engine::RecordingAudioBackend audio;
    enginetest::World world;
};

TEST_P(LevelSoundSettings, TheLevelPlaysItsTuneAndEffectsAsTheSettingsSay) {
    const Settings s = GetParam();
    // Both settings are in place before the build, so code that reads them while the level is
    // built or started sees this case's values.
    RuvaLife::SetSound(s.sound);
    RuvaLife::SetMusic(s.music);
    auto loaded = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(loaded) << loaded.error;
    LevelContoller& level = LevelBuilder::Build(world.scene(), *loaded.data);
    world.Frame(0.02);
    level.LevelGo();
    level.SoundMoneySpend();
    world.Frame(0.02);
    EXPECT_EQ(audio.masterVolume, s.sound ? 1.0f : 0.0f);
    // The tune depends on the music setting alone: with sound off and music on, one loop call is
    // still expected, at master volume 0.
    EXPECT_EQ(Calls("loop", "MusicSting"), s.music ? 1 : 0);
    EXPECT_EQ(Calls("oneshot", "AudioMoneySpend"), 1);  // silenced by the volume, not skipped
}

INSTANTIATE_TEST_SUITE_P(Settings, LevelSoundSettings,
                         ::testing::Values(Settings{true, true}, Settings{true, false},
                                           Settings{false, true}, Settings{false, false}));

}  // namespace
