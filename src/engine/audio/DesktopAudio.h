// The mixer of the desktop and browser builds: plays the registry's sounds through OpenAL.
// Without an audio device it stays silent and every call is a harmless no-op.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class DesktopAudio : public AudioBackend {
public:
    // Plays the sounds of `assets`, which must outlive the mixer.
    explicit DesktopAudio(const AssetRegistry& assets);
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;
    ~DesktopAudio() override;

    // False when no device could be opened (the game then runs silent).
    bool available() const { return _context != nullptr; }

    void PlayOneShot(int source, const AudioClip& clip, float volume) override;
    void Play(int source, const AudioClip& clip, float volume, bool loop) override;
    void Pause(int source) override;
    void Resume(int source) override;
    void Stop(int source) override;
    void SetSourceVolume(int source, float volume) override;
    void SetMasterVolume(float volume) override;
    bool IsPlaying(int source) const override;

private:
    static constexpr std::size_t kOneShotVoices = 16;

    unsigned BufferFor(const std::string& clipName);
    unsigned VoiceFor(int source);
    unsigned FreeOneShotVoice();

    const AssetRegistry& _assets;
    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::map<std::string, unsigned> _buffers;
    std::map<int, unsigned> _voices;  // engine source id -> OpenAL source
    std::vector<unsigned> _oneShots;
    std::size_t _nextOneShot = 0;
    std::set<int> _silentLoops;  // what plays while there is no device
};

}  // namespace engine
