// A sound emitter on a scene object: one-shot effects and a playable, pausable clip (music).
#pragma once

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

class AudioSource : public Component {
public:
    AudioSource();

    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    int sourceId() const { return _id; }

    void Start() override;
    void OnDestroy() override { Stop(); }

    // Starts again, on the backend now in use, a looping clip this source was playing (or
    // holding paused) on the one before: music goes on when sound arrives after the start.
    void Handover();

private:
    int _id;
    bool _looping = false;  // a looping Play() not stopped since
    bool _paused = false;
};

// The master volume and the backend all sources play through, kept in the engine state.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
    // Installs `backend` (null: the silent recorder); the active scene's looping sources
    // carry over to it.
    static void UseBackend(AudioBackend* backend);
    // The backend in use; a silent recorder when none was installed.
    static AudioBackend& Backend();
};

}  // namespace engine
