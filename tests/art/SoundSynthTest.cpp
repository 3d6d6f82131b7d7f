// The synthesised sounds: every clip is audible, within range and of a sensible length; the
// game's clips each sound different and say what happened; the tunes play over a minute before
// they come round again.
#include "art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include <gtest/gtest.h>

namespace {

using art::SoundSynth;

// The two tunes: the level's and the menu's.
const char* const kTunes[] = {"MusicSting", "music:menu"};

float Peak(const engine::SoundData& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(SoundSynth, EveryClipIsAudibleInRangeAndShortOrLooping) {
    for (const std::string& name : SoundSynth::GameClips()) {
        const engine::SoundData clip = SoundSynth::Make(name);
        const bool music =
            std::find(std::begin(kTunes), std::end(kTunes), name) != std::end(kTunes);
        EXPECT_EQ(clip.sampleRate, SoundSynth::kSampleRate);
        EXPECT_EQ(clip.music, music) << name;
        EXPECT_GT(Peak(clip), 0.2f) << name;
        EXPECT_LE(Peak(clip), 1.0f) << name;
        if (music) {
            EXPECT_GE(clip.seconds(), 60.0f) << name;
            EXPECT_LE(clip.seconds(), 120.0f) << name;
        } else {
            EXPECT_GT(clip.seconds(), 0.02f) << name;
            EXPECT_LE(clip.seconds(), 2.0f) << name;
        }
        for (float s : clip.samples) {
            ASSERT_TRUE(std::isfinite(s)) << name;
        }
    }
}

TEST(SoundSynth, MusicIsAudibleAllTheWayThrough) {
    for (const char* tune : kTunes) {
        const engine::SoundData clip = SoundSynth::Make(tune);
        const std::size_t second = static_cast<std::size_t>(clip.sampleRate);
        for (std::size_t start = 0; start + second <= clip.samples.size(); start += second) {
            float peak = 0.0f;
            for (std::size_t i = start; i < start + second; ++i) {
                peak = std::max(peak, std::abs(clip.samples[i]));
            }
            EXPECT_GT(peak, 0.05f) << "silent second at " << start / second;
        }
    }
}

// The clips the level's controller and the menu ask for, by the names their builders use.
const char* const kLevelClips[] = {
    "AudioClick",          "AudioDialogDo",
    "AudioActionSucc",     "AudioActionFail",
    "AudioQuestCompleted", "AudioGameWin",
    "AudioGameLose",       "AudioKeyCollected",
    "AudioTimeCollected",  "AudioRollStartCollected",
    "AudioBugBowed",       "AudioJumpYo",
    "AudioButtonTap",      "AudioMoneySpend",
    "AudioHurryUp",        "AudioTimeTick",
    "AudioHeroMove",       "AudioBlow1",
    "AudioMagicDo",        "MusicSting",
    "sfx:click",           "music:menu",
};

TEST(SoundSynth, EveryClipTheGameNamesSoundsDifferent) {
    std::vector<std::pair<std::string, engine::SoundData>> made;
    for (const char* name : kLevelClips) {
        made.emplace_back(name, SoundSynth::Make(name));
    }
    // The list the sound pictures are drawn from holds them all.
    const std::vector<std::string> listed = SoundSynth::GameClips();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
              std::set<std::string>(std::begin(kLevelClips), std::end(kLevelClips)));
    for (std::size_t a = 0; a < made.size(); ++a) {
        for (std::size_t b = a + 1; b < made.size(); ++b) {
            EXPECT_NE(made[a].second.samples, made[b].second.samples)
                << made[a].first << " and " << made[b].first;
        }
    }
}

// Zero crossings per second over a stretch of a clip: rises and falls with its pitch.
float Crossings(const engine::SoundData& clip, float from, float to) {
    const auto first = static_cast<std::size_t>(from * static_cast<float>(clip.samples.size()));
    const auto last = static_cast<std::size_t>(to * static_cast<float>(clip.samples.size()));
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        crossings += (clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f) ? 1 : 0;
    }
    return static_cast<float>(crossings) * static_cast<float>(clip.sampleRate) /
           static_cast<float>(last - first);
}

TEST(SoundSynth, SuccessRisesAndFailureFalls) {
    const engine::SoundData success = SoundSynth::Make("AudioActionSucc");
    EXPECT_GT(Crossings(success, 0.5f, 0.7f), 1.2f * Crossings(success, 0.0f, 0.15f));
    const engine::SoundData fail = SoundSynth::Make("AudioActionFail");
    EXPECT_LT(Crossings(fail, 0.6f, 0.9f), 0.8f * Crossings(fail, 0.0f, 0.3f));
}

// The loudness and pitch of each twentieth of a second: what a listener would hear repeat.
std::vector<glm::vec2> Outline(const std::vector<float>& samples, int rate) {
    const std::size_t frame = static_cast<std::size_t>(rate / 20);
    std::vector<glm::vec2> outline;
    for (std::size_t start = 0; start + frame <= samples.size(); start += frame) {
        float energy = 0.0f;
        int crossings = 0;
        for (std::size_t i = start; i < start + frame; ++i) {
            energy += std::abs(samples[i]);
            crossings += i > start && (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
        }
        outline.emplace_back(energy / static_cast<float>(frame), crossings / 100.0f);
    }
    return outline;
}

// Seconds into the clip where its first `window` seconds come back, or 0 when they never do.
float RepeatsAfter(const engine::SoundData& clip, float window) {
    const std::vector<glm::vec2> outline = Outline(clip.samples, clip.sampleRate);
    const std::size_t frames = static_cast<std::size_t>(window * 20.0f);
    for (std::size_t offset = 20; offset + frames <= outline.size(); ++offset) {
        float difference = 0.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            const glm::vec2 d = outline[i] - outline[offset + i];
            difference += std::abs(d.x) + std::abs(d.y);
        }
        // A true repeat, off by part of a frame, stays under this; distinct bars are above.
        if (difference / static_cast<float>(frames) < 0.09f) {
            return static_cast<float>(offset) / 20.0f;
        }
    }
    return 0.0f;
}

TEST(SoundSynth, TunesPlayOverAMinuteBeforeTheyRepeat) {
    for (const char* name : kTunes) {
        const engine::SoundData tune = SoundSynth::Make(name);
        EXPECT_EQ(RepeatsAfter(tune, 8.0f), 0.0f) << name;
        // The same check finds a tune that comes round after 20 s.
        engine::SoundData looped = tune;
        const auto loop = static_cast<std::size_t>(20 * tune.sampleRate);
        for (std::size_t i = loop; i < looped.samples.size(); ++i) {
            looped.samples[i] = looped.samples[i - loop];
        }
        EXPECT_NEAR(RepeatsAfter(looped, 8.0f), 20.0f, 0.1f) << name;
    }
}

}  // namespace
