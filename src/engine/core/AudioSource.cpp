/*
 * Forwards each source's requests to the backend in use, under an id drawn from a counter in the
 * engine state. A source also remembers whether its loop is running or paused, because the backend
 * can be replaced while it plays. UseBackend then passes on the master volume and has the active
 * scene's sources restart their loops through Handover.
 */
#include "engine/core/AudioSource.h"

#include <algorithm>

#include "engine/core/AudioBackend.h"
#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

AudioState& State() {
    return EngineState::Current().audio;
}

int NextSourceId() {
    return State().nextSourceId++;
}

}  // namespace

AudioSource::AudioSource() : _id(NextSourceId()) {}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (oneShot) {
        AudioListener::Backend().PlayOneShot(_id, *oneShot, volume * volumeScale);
    }
}

// Clip, volume and loop are read at this moment; later changes to the fields reach the backend
// with the next Play or Handover.
void AudioSource::Play() {
    if (clip) {
        AudioListener::Backend().Play(_id, *clip, volume, loop);
        _looping = loop;
        _paused = false;
    }
}

void AudioSource::Pause() {
    AudioListener::Backend().Pause(_id);
    // Only a loop is marked as paused, since Handover restores nothing else.
    _paused = _looping;
}

void AudioSource::UnPause() {
    AudioListener::Backend().Resume(_id);
    _paused = false;
}

void AudioSource::Stop() {
    AudioListener::Backend().Stop(_id);
    _looping = false;
    _paused = false;
}

void AudioSource::Handover() {
    if (!_looping || !clip) {
        return;
    }
    AudioListener::Backend().Play(_id, *clip, volume, true);
    // Started first and then paused, so that the new backend has a voice for a later UnPause to
    // resume.
    if (_paused) {
        AudioListener::Backend().Pause(_id);
    }
}

bool AudioSource::isPlaying() const {
    return AudioListener::Backend().IsPlaying(_id);
}

void AudioSource::Start() {
    if (playOnAwake) {
        Play();
    }
}

float AudioListener::volume() {
    return State().volume;
}

void AudioListener::SetVolume(float volume) {
    State().volume = std::clamp(volume, 0.0f, 1.0f);
    Backend().SetMasterVolume(State().volume);
}

void AudioListener::UseBackend(AudioBackend* backend) {
    State().backend = backend;
    Backend().SetMasterVolume(State().volume);
    if (Scene* scene = SceneManager::GetActiveScene()) {
        for (AudioSource* source : scene->FindObjectsOfType<AudioSource>()) {
            source->Handover();
        }
    }
}

AudioBackend& AudioListener::Backend() {
    AudioState& s = State();
    return s.backend != nullptr ? *s.backend : s.silent;
}

}  // namespace engine
