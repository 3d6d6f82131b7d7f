/*
 * Plays sounds on two kinds of OpenAL voices. Play ties a voice to a source id, by which the later
 * calls find it again; a one-shot borrows a voice from a fixed pool and cannot be paused or
 * stopped afterwards. Both draw on one cache of buffers, filled at a clip's first use. Without a
 * context the voice map stays empty, so calls return early or find nothing to act on.
 */
#include "engine/audio/DesktopAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
void QuietenSoundLibraries() {}
#else
// The sound libraries' own reports of a missing device; the game says it once itself.
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

// Keeps the sound libraries from writing to the terminal while they look for a device,
// unless the player asked for their log (ALSOFT_LOGLEVEL set).
void QuietenSoundLibraries() {
    // The final 0 keeps a value that is already set. This has to run before the device is opened
    // to have its effect on that opening.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(DropAlsaReport);
}
#endif

}  // namespace

DesktopAudio::DesktopAudio(const AssetRegistry& assets) : _assets(assets) {
    QuietenSoundLibraries();
    _device = alcOpenDevice(nullptr);
    if (_device == nullptr) {
        Log::Warning("no audio device: the game runs silent");
        return;
    }
    _context = alcCreateContext(_device, nullptr);
    // A half-made start is undone completely, because a null context is what the other methods and
    // the destructor take to mean silence.
    if (_context == nullptr || alcMakeContextCurrent(_context) == ALC_FALSE) {
        Log::Warning("cannot start the audio device: the game runs silent");
        if (_context != nullptr) {
            alcDestroyContext(_context);
            _context = nullptr;
        }
        alcCloseDevice(_device);
        _device = nullptr;
        return;
    }
    _oneShots.resize(kOneShotVoices);
    alGenSources(static_cast<ALsizei>(_oneShots.size()), _oneShots.data());
}

DesktopAudio::~DesktopAudio() {
    if (_context == nullptr) {
        return;
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. The device can close only after its context is destroyed.
    for (auto& [id, voice] : _voices) {
        alSourceStop(voice);
        alDeleteSources(1, &voice);
    }
    for (unsigned& voice : _oneShots) {
        alSourceStop(voice);
    }
    alDeleteSources(static_cast<ALsizei>(_oneShots.size()), _oneShots.data());
    for (auto& [name, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Silence is cached too, as buffer 0, so a name without a sound asks the registry only once.
unsigned DesktopAudio::BufferFor(const std::string& clipName) {
    if (auto it = _buffers.find(clipName); it != _buffers.end()) {
        return it->second;
    }
    const SoundData clip = _assets.MakeSound(clipName);
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        // Nothing makes this sound: its voices play no buffer, which is silence.
        return _buffers[clipName] = 0;
    }
    std::vector<std::int16_t> pcm(clip.samples.size());
    // Clamped first, as converting a float beyond the 16-bit range is undefined: 1.5 becomes 1.0
    // and then 32767, while 0.5 gives 16383.
    std::transform(clip.samples.begin(), clip.samples.end(), pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate);
    _buffers[clipName] = buffer;
    return buffer;
}

unsigned DesktopAudio::VoiceFor(int source) {
    if (auto it = _voices.find(source); it != _voices.end()) {
        return it->second;
    }
    ALuint voice = 0;
    alGenSources(1, &voice);
    _voices[source] = voice;
    return voice;
}

// Searches in a ring from _nextOneShot. With 16 voices and a start at 15, a busy 15 leads on to 0;
// if that is free it is returned and the next search starts at 1. The pool must not be empty, so
// check available() first.
unsigned DesktopAudio::FreeOneShotVoice() {
    for (std::size_t i = 0; i < _oneShots.size(); ++i) {
        const std::size_t k = (_nextOneShot + i) % _oneShots.size();
        ALint state = 0;
        alGetSourcei(_oneShots[k], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            _nextOneShot = (k + 1) % _oneShots.size();
            return _oneShots[k];
        }
    }
    // Every voice is busy: the oldest one is cut for the new sound.
    const unsigned voice = _oneShots[_nextOneShot];
    _nextOneShot = (_nextOneShot + 1) % _oneShots.size();
    alSourceStop(voice);
    return voice;
}

void DesktopAudio::PlayOneShot(int, const AudioClip& clip, float volume) {
    if (!available()) {
        return;
    }
    const unsigned voice = FreeOneShotVoice();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferFor(clip.name)));
    // OpenAL rejects a negative gain, which would leave the voice at the volume of its previous
    // sound.
    alSourcef(voice, AL_GAIN, std::max(volume, 0.0f));
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    alSourcePlay(voice);
}

void DesktopAudio::Play(int source, const AudioClip& clip, float volume, bool loop) {
    // Without a device only loops are remembered, for IsPlaying to report until Stop; a single
    // sound counts as over at once.
    if (!available()) {
        if (loop) {
            _silentLoops.insert(source);
        }
        return;
    }
    const unsigned voice = VoiceFor(source);
    // OpenAL refuses a new buffer on a playing or paused source.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferFor(clip.name)));
    alSourcef(voice, AL_GAIN, std::max(volume, 0.0f));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice);
}

void DesktopAudio::Pause(int source) {
    if (auto it = _voices.find(source); it != _voices.end()) {
        alSourcePause(it->second);
    }
}

void DesktopAudio::Resume(int source) {
    if (auto it = _voices.find(source); it != _voices.end()) {
        ALint state = 0;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        // Only a paused voice continues: playing one that is already sounding would restart it,
        // and a finished one would be heard again.
        if (state == AL_PAUSED) {
            alSourcePlay(it->second);
        }
    }
}

void DesktopAudio::Stop(int source) {
    _silentLoops.erase(source);
    if (auto it = _voices.find(source); it != _voices.end()) {
        alSourceStop(it->second);
    }
}

void DesktopAudio::SetSourceVolume(int source, float volume) {
    if (auto it = _voices.find(source); it != _voices.end()) {
        alSourcef(it->second, AL_GAIN, std::max(volume, 0.0f));
    }
}

void DesktopAudio::SetMasterVolume(float volume) {
    if (available()) {
        alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
}

bool DesktopAudio::IsPlaying(int source) const {
    if (!available()) {
        return _silentLoops.count(source) > 0;
    }
    auto it = _voices.find(source);
    if (it == _voices.end()) {
        return false;
    }
    ALint state = 0;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace engine
