// Makes the game's sounds from code: short effects and two looping chiptune tracks, each under
// the exact clip name the game plays it by, so the game needs no packaged sound files. Each
// clip has a sound of its own that says what happened: success rises, failure falls, money
// rings. A name not listed here is none of them: the registry reports it and plays silence.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/SoundData.h"

namespace engine {
class AssetRegistry;
}

namespace art {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The clip names the game's level, menu and map ask for, in a fixed order.
    static std::vector<std::string> GameClips();
    // The sound of that clip; no samples for a name that is none of them.
    static engine::SoundData Make(const std::string& clipName);
    // Adds every clip to the registry under its name.
    static void AddTo(engine::AssetRegistry& assets);
};

}  // namespace art
