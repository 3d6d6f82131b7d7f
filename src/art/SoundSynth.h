// Makes the game's sounds from code: short effects and two looping chiptune tracks, chosen
// by the clip's name, so the game needs no packaged sound files.
#pragma once

#include <string>

#include "engine/assets/SoundData.h"

namespace art {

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
    static engine::SoundData Make(const std::string& clipName) { return Make(KindOf(clipName)); }
    static engine::SoundData Make(Kind kind);
};

}  // namespace art
