// Where sound goes: the desktop/browser mixer, or the silent recorder of headless runs.
// Sources are numbered by the engine; the backend keeps their voices.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayOneShot(int source, const AudioClip& clip, float volume) = 0;
    virtual void Play(int source, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Pause(int source) = 0;
    virtual void Resume(int source) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetSourceVolume(int source, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual bool IsPlaying(int source) const = 0;
};

// Plays nothing and remembers what it was asked, for headless runs and tests.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string what;
        int source;
        std::string clip;
    };

    void PlayOneShot(int source, const AudioClip& clip, float) override {
        calls.push_back({"oneshot", source, clip.name});
    }
    void Play(int source, const AudioClip& clip, float, bool loop) override {
        calls.push_back({loop ? "loop" : "play", source, clip.name});
        _playing.push_back(source);
    }
    void Pause(int source) override { calls.push_back({"pause", source, {}}); }
    void Resume(int source) override { calls.push_back({"resume", source, {}}); }
    void Stop(int source) override {
        calls.push_back({"stop", source, {}});
        std::erase(_playing, source);
    }
    void SetSourceVolume(int, float) override {}
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    bool IsPlaying(int source) const override {
        return std::find(_playing.begin(), _playing.end(), source) != _playing.end();
    }

    std::vector<Call> calls;
    float masterVolume = 1.0f;

private:
    std::vector<int> _playing;
};

}  // namespace engine
