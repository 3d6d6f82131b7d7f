#include "engine/core/AudioSource.h"

#include <algorithm>

#include "engine/core/AudioBackend.h"

namespace engine {
namespace {

int NextSourceId() {
    static int next = 1;
    return next++;
}

}  // namespace

AudioSource::AudioSource() : _id(NextSourceId()) {}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (oneShot) {
        AudioListener::Backend().PlayOneShot(_id, *oneShot, volume * volumeScale);
    }
}

void AudioSource::Play() {
    if (clip) {
        AudioListener::Backend().Play(_id, *clip, volume, loop);
    }
}

void AudioSource::Pause() {
    AudioListener::Backend().Pause(_id);
}

void AudioSource::UnPause() {
    AudioListener::Backend().Resume(_id);
}

void AudioSource::Stop() {
    AudioListener::Backend().Stop(_id);
}

bool AudioSource::isPlaying() const {
    return AudioListener::Backend().IsPlaying(_id);
}

void AudioSource::Start() {
    if (playOnAwake) {
        Play();
    }
}

void AudioListener::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Backend().SetMasterVolume(_volume);
}

void AudioListener::UseBackend(AudioBackend* backend) {
    _backend = backend;
    Backend().SetMasterVolume(_volume);
}

AudioBackend& AudioListener::Backend() {
    static RecordingAudioBackend silent;
    return _backend != nullptr ? *_backend : silent;
}

}  // namespace engine
