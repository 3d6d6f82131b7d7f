// Makes the game's sounds from code: short effects and two looping chiptune tracks, chosen
// by the clip's name, so the game needs no packaged sound files.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SynthClip {
    std::vector<float> samples;  // mono, -1..1
    int sampleRate = 0;
    bool music = false;  // made to loop seamlessly

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    enum class Kind {
        Chime,
        Key,
        Door,
        Click,
        Jump,
        Win,
        Lose,
        Step,
        Spell,
        MusicMenu,
        MusicLevel,
        Blip
    };

    // Which sound a clip name stands for (case-insensitive keywords); Blip when none fits.
    static Kind KindOf(const std::string& clipName);
    static SynthClip Make(const std::string& clipName) { return Make(KindOf(clipName)); }
    static SynthClip Make(Kind kind);
};

}  // namespace engine
