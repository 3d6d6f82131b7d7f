#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/AudioSource.h"

using namespace enginetest;

namespace {

std::vector<std::string> Calls(const engine::RecordingAudioBackend& backend) {
    std::vector<std::string> calls;
    for (const auto& call : backend.calls) {
        calls.push_back(call.what + " " + call.clip);
    }
    return calls;
}

engine::AudioSource& Source(World& world, const char* name, bool loop) {
    auto& source = world.scene().CreateObject(name).AddComponent<engine::AudioSource>();
    source.clip = engine::MakeClip(name);
    source.loop = loop;
    return source;
}

}  // namespace

// Sound can arrive after the game has started (the device opens after the first frame): the
// music asked for before goes on in it, paused music stays paused, and what ended or was a
// single effect is not played again.
TEST(AudioHandover, LoopsPlayingBeforeABackendArrivesGoOnInIt) {
    World world;
    engine::AudioSource& music = Source(world, "music", true);
    music.Play();
    engine::AudioSource& paused = Source(world, "ambience", true);
    paused.Play();
    paused.Pause();
    engine::AudioSource& stopped = Source(world, "old-tune", true);
    stopped.Play();
    stopped.Stop();
    Source(world, "door", false).Play();
    Source(world, "never", true);

    engine::RecordingAudioBackend backend;
    engine::AudioListener::UseBackend(&backend);
    EXPECT_THAT(Calls(backend), ::testing::ElementsAre("loop music", "loop ambience", "pause "));
    ASSERT_EQ(backend.calls.size(), 3u);
    EXPECT_EQ(backend.calls[2].source, paused.sourceId());
    EXPECT_TRUE(music.isPlaying());
    engine::AudioListener::UseBackend(nullptr);
}
