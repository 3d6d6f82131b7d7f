// Simple procedural animation: the animator's state and flags (run, jump, talk, wave, win,
// lose, bow, sit, magic) turn into a bob, lean, hop or spin of the model about its feet.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Animator;
}

namespace art {

class Pose {
public:
    enum class Motion { None, Run, Jump, Talk, Cheer, Sad, Bow, Sit, Magic };

    // What the animator shows now: its state name first, then its flags.
    static Motion MotionOf(const engine::Animator& animator);
    // Which motion a state or flag name stands for (case-insensitive keywords).
    static Motion MotionOfName(const std::string& name);
    // The offset to apply in the model's own space at `seconds` into the motion.
    static glm::mat4 Offset(Motion motion, float seconds);
    // The offset for a model under `animator` now: a motion from its state runs on the
    // state's own time, one from a flag on the game clock's `seconds`.
    static glm::mat4 OffsetOf(const engine::Animator& animator, float seconds);
};

}  // namespace art
