// The OpenAL mixer: silent and harmless without a device, and really mixing the clips when
// a device exists (OpenAL Soft's wave writer stands in for a sound card).
#ifdef RUVA_HAS_DESKTOP
#include "engine/audio/DesktopAudio.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "art/GameArtFixture.h"

namespace {

using engine::AudioClip;
using engine::DesktopAudio;

TEST(DesktopAudio, WithoutADeviceEverythingIsSilentAndHarmless) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    DesktopAudio audio(GameAssets());
    EXPECT_FALSE(audio.available());
    audio.PlayOneShot(1, AudioClip{"CoinPickup", 0}, 1.0f);
    audio.Play(2, AudioClip{"MusicLevel", 0}, 0.5f, true);
    audio.Pause(2);
    audio.Resume(2);
    audio.SetSourceVolume(2, 0.2f);
    audio.SetMasterVolume(0.0f);
    EXPECT_TRUE(audio.IsPlaying(2));  // looping music counts as playing until stopped
    audio.Stop(2);
    EXPECT_FALSE(audio.IsPlaying(2));
    EXPECT_FALSE(audio.IsPlaying(99));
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

    // The loudest sample of the mix written so far (the writer's samples are 32-bit floats).
    float Loudest() const {
        std::ifstream in(_dir / "mix.wav", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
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
        audio.Play(1, AudioClip{"MusicMenu", 0}, 1.0f, true);
        audio.PlayOneShot(2, AudioClip{"Jump", 0}, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
        audio.Play(1, AudioClip{"MusicLevel", 0}, 1.0f, true);
        audio.PlayOneShot(2, AudioClip{"CoinPickup", 0}, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_GT(std::filesystem::file_size(_dir / "mix.wav"), 10000u);  // the mix did run
    EXPECT_LT(Loudest(), 1e-4f);
}

}  // namespace
#endif
