// The OpenAL mixer: silent and harmless without a device, and really mixing the clips when
// a device exists (OpenAL Soft's wave writer stands in for a sound card).
#ifdef RUVA_HAS_DESKTOP
#include "engine/audio/DesktopAudio.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "art/GameArtFixture.h"

namespace {

using engine::AudioClip;
using engine::DesktopAudio;

// OpenAL Soft reads its drivers once per process: the missing device is tried in a child
// process of its own, so that the wave writer below stays usable in this one.
TEST(DesktopAudio, WithoutADeviceEverythingIsSilentAndHarmless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto noDevice = [] {
        const auto expect = [](bool ok, const char* what) {
            if (!ok) {
                std::cerr << "failed: " << what << std::endl;
                std::_Exit(1);
            }
        };
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        DesktopAudio audio(GameAssets());
        expect(!audio.available(), "no device");
        audio.PlayOneShot(1, AudioClip{"AudioKeyCollected", 0}, 1.0f);
        audio.Play(2, AudioClip{"MusicSting", 0}, 0.5f, true);
        audio.Pause(2);
        audio.Resume(2);
        audio.SetSourceVolume(2, 0.2f);
        audio.SetMasterVolume(0.0f);
        // Looping music counts as playing until stopped.
        expect(audio.IsPlaying(2), "looping music plays");
        audio.Stop(2);
        expect(!audio.IsPlaying(2), "stopped music");
        expect(!audio.IsPlaying(99), "unknown source");
        std::_Exit(0);
    };
    EXPECT_EXIT(noDevice(), testing::ExitedWithCode(0), "");
}

class WaveDevice : public testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("ruva-audio-" + std::to_string(getpid()));
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "alsoft.conf")
            << "[wave]\nfile = " << (_dir / "mix.wav").string() << "\n";
        setenv("ALSOFT_CONF", (_dir / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Mix() const {
        std::ifstream in(_dir / "mix.wav", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Seconds of mix the writer has put in the file so far (its samples are 32-bit floats).
    double WrittenSeconds() const {
        const std::string bytes = Mix();
        const std::size_t data = bytes.find("data");
        if (bytes.size() < 28 || data == std::string::npos) {
            return 0.0;
        }
        std::uint16_t channels = 0;
        std::uint32_t rate = 0;
        std::memcpy(&channels, bytes.data() + 22, sizeof channels);
        std::memcpy(&rate, bytes.data() + 24, sizeof rate);
        const std::size_t samples = (bytes.size() - std::min(bytes.size(), data + 8)) / 4;
        return channels == 0 || rate == 0 ? 0.0 : static_cast<double>(samples) / channels / rate;
    }

    // Waits until the writer has mixed `seconds` of sound, however slowly the machine runs;
    // false only if it stops writing altogether.
    bool WaitForMix(double seconds) const {
        double written = 0.0;
        for (int stalled = 0; stalled < 500; ++stalled) {
            const double now = WrittenSeconds();
            if (now >= seconds) {
                return true;
            }
            stalled = now > written ? 0 : stalled;
            written = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The loudest sample of the mix written so far.
    float Loudest() const {
        const std::string bytes = Mix();
        const std::size_t data = bytes.find("data");
        float loudest = 0.0f;
        for (std::size_t i = data + 8; data != std::string::npos && i + 4 <= bytes.size(); i += 4) {
            float s = 0.0f;
            std::memcpy(&s, bytes.data() + i, sizeof s);
            loudest = std::max(loudest, std::abs(s));
        }
        return loudest;
    }

    std::filesystem::path _dir;
};

TEST_F(WaveDevice, PlaysMusicAndEffectsAndObeysTheMasterVolume) {
    {
        DesktopAudio audio(GameAssets());
        if (!audio.available()) {
            GTEST_SKIP() << "OpenAL Soft has no wave writer here";
        }
        audio.Play(1, AudioClip{"music:menu", 0}, 1.0f, true);
        audio.PlayOneShot(2, AudioClip{"AudioJumpYo", 0}, 1.0f);
        ASSERT_TRUE(WaitForMix(0.3));
        EXPECT_TRUE(audio.IsPlaying(1));
        audio.Pause(1);
        EXPECT_FALSE(audio.IsPlaying(1));
        audio.Resume(1);
        EXPECT_TRUE(audio.IsPlaying(1));
    }
    EXPECT_GT(Loudest(), 0.1f);
}

TEST_F(WaveDevice, MasterVolumeZeroSilencesAll) {
    {
        DesktopAudio audio(GameAssets());
        if (!audio.available()) {
            GTEST_SKIP() << "OpenAL Soft has no wave writer here";
        }
        audio.SetMasterVolume(0.0f);
        audio.Play(1, AudioClip{"MusicSting", 0}, 1.0f, true);
        audio.PlayOneShot(2, AudioClip{"AudioKeyCollected", 0}, 1.0f);
        // The mix runs while both clips play.
        ASSERT_TRUE(WaitForMix(0.3));
    }
    EXPECT_LT(Loudest(), 1e-4f);
}

}  // namespace
#endif
