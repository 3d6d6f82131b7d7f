// The phone's answer to the moments that matter most: a short pulse on a gold key found, a
// longer one on a completed quest, and a hard one when the round is lost (a hit or the clock),
// while the vibration setting is on and Reduce motion is off.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "level/ILevelListener.h"

class LevelHaptics : public engine::Component, public ILevelListener {
public:
    // The pulse for a cue, in milliseconds; none for a cue the phone leaves alone.
    static std::optional<int> PulseOf(LevelCue cue);

    void OnCue(LevelCue cue) override;
};
