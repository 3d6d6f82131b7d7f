// The synthesised sounds: every clip is audible, within range and of a sensible length;
// names find their sound and unknown names a soft blip.
#include "art/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using art::SoundSynth;
using Kind = SoundSynth::Kind;

float Peak(const engine::SoundData& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(SoundSynth, EveryClipIsAudibleInRangeAndShortOrLooping) {
    for (int k = 0; k <= static_cast<int>(Kind::Blip); ++k) {
        const auto kind = static_cast<Kind>(k);
        const engine::SoundData clip = SoundSynth::Make(kind);
        const bool music = kind == Kind::MusicMenu || kind == Kind::MusicLevel;
        EXPECT_EQ(clip.sampleRate, SoundSynth::kSampleRate);
        EXPECT_EQ(clip.music, music) << k;
        EXPECT_GT(Peak(clip), 0.2f) << k;
        EXPECT_LE(Peak(clip), 1.0f) << k;
        if (music) {
            EXPECT_GE(clip.seconds(), 4.0f) << k;
            EXPECT_LE(clip.seconds(), 30.0f) << k;
        } else {
            EXPECT_GT(clip.seconds(), 0.02f) << k;
            EXPECT_LE(clip.seconds(), 2.0f) << k;
        }
        for (float s : clip.samples) {
            ASSERT_TRUE(std::isfinite(s)) << k;
        }
    }
}

TEST(SoundSynth, MusicIsAudibleAllTheWayThrough) {
    for (Kind kind : {Kind::MusicMenu, Kind::MusicLevel}) {
        const engine::SoundData clip = SoundSynth::Make(kind);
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

TEST(SoundSynth, NamesFindTheirSound) {
    const std::pair<const char*, Kind> cases[] = {
        {"MusicMenu", Kind::MusicMenu}, {"MusicLevel", Kind::MusicLevel},
        {"CoinPickup", Kind::Chime},    {"takeKey", Kind::Key},
        {"DoorOpen", Kind::Door},       {"ButtonClick", Kind::Click},
        {"Jump", Kind::Jump},           {"LevelWin", Kind::Win},
        {"lose", Kind::Lose},           {"Step", Kind::Step},
        {"WizardSpell", Kind::Spell},   {"", Kind::Blip},
        {"SomethingNew", Kind::Blip},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(SoundSynth::KindOf(name), kind) << name;
    }
}

}  // namespace
