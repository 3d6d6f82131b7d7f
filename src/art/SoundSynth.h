// Makes the game's sounds from code: short effects and two looping chiptune tracks, chosen
// by the clip's name, so the game needs no packaged sound files. Each clip the game names
// has a sound of its own that says what happened: success rises, failure falls, money rings.
#pragma once

#include <string>
#include <vector>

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
        Blip,
        MenuClick,
        ButtonTap,
        Dialog,
        Success,
        Fail,
        QuestDone,
        TimeBonus,
        Rumble,
        Defeat,
        Money,
        HurryUp,
        Tick,
        Whoosh,
        Thud
    };
    static constexpr int kKindCount = static_cast<int>(Kind::Thud) + 1;

    // Which sound a clip name stands for: the game's own clip names exactly, then
    // case-insensitive keywords; Blip when none fits.
    static Kind KindOf(const std::string& clipName);
    // The clip names the game's level, menu and map ask for, in a fixed order.
    static std::vector<std::string> GameClips();
    static engine::SoundData Make(const std::string& clipName) { return Make(KindOf(clipName)); }
    static engine::SoundData Make(Kind kind);
};

}  // namespace art
