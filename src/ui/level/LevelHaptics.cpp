/*
 * Turns a level cue into a phone pulse through a fixed table, with no state of its own.
 */
#include "ui/level/LevelHaptics.h"

#include "engine/core/Haptics.h"
#include "state/ComfortSettings.h"

std::optional<int> LevelHaptics::PulseOf(LevelCue cue) {
    switch (cue) {
        case LevelCue::KeyFound:
            return 40;
        case LevelCue::QuestCompleted:
            return 120;
        case LevelCue::Hit:
            return 200;
        case LevelCue::TimeUp:
            return 300;
        default:
            return std::nullopt;
    }
}

void LevelHaptics::OnCue(LevelCue cue) {
    const std::optional<int> pulse = PulseOf(cue);
    // The setting is read at each cue, so switching vibration off works from the next one.
    if (pulse && ComfortSettings::VibrationActive()) {
        engine::Haptics::Pulse(*pulse);
    }
}
