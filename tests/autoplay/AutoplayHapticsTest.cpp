// The phone's answer over the whole story: the walkthrough plays the real town from a new game
// to the end with the vibration on, and the phone pulses with every fanfare of a completed
// quest and never for a lost round (the walkthrough loses none).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "engine/EventLog.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Haptics.h"
#include "engine/core/SceneManager.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "ui/level/LevelHaptics.h"

namespace {

TEST(AutoplayHaptics, TheWholeStoryPulsesWithEveryQuestFanfareAndNeverForALoss) {
    // Made before the run, so it outlives the scene that plays through it.
    engine::RecordingAudioBackend audio;
    enginetest::World world;
    engine::AudioListener::UseBackend(&audio);
    std::vector<int> pulses;
    engine::Haptics::SetMotor([&pulses](int ms) { pulses.push_back(ms); });
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(town) << town.error;
    GameScenes::Register(*town.data);
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();
    AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0, RuvaLife::ControlTypes::Stopper);
    const AutoplayReport report = bot.Run(AutoplayBot::kDefaultFrames);
    ASSERT_TRUE(report.theEnd);

    const long fanfares = std::count_if(audio.calls.begin(), audio.calls.end(), [](const auto& c) {
        return c.what == "oneshot" && c.clip == "AudioQuestCompleted";
    });
    ASSERT_GT(fanfares, 0);
    const int questPulse = *LevelHaptics::PulseOf(LevelCue::QuestCompleted);
    EXPECT_EQ(std::count(pulses.begin(), pulses.end(), questPulse), fanfares);
    for (const LevelCue loss : {LevelCue::Hit, LevelCue::TimeUp}) {
        EXPECT_EQ(std::count(pulses.begin(), pulses.end(), *LevelHaptics::PulseOf(loss)), 0);
    }
    FileManager::SetFolder(nullptr);
}

}  // namespace
