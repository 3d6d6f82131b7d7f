// Procedural animation: the animator's state and flags turn into motion. A figure moves its
// legs and arms (a run cycle, breathing, waving, bowing, sitting, casting); a gate swings its
// leaf and changes its lamp; rubble sinks away; pick-ups spin and float out of sight; any
// other model bobs, leans, hops or spins about its feet.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/assets/AssetRegistry.h"

namespace engine {
class Animator;
}

namespace art {

class Pose {
public:
    enum class Motion {
        None,
        Run,
        Jump,
        Talk,
        Cheer,
        Sad,
        Bow,
        Sit,
        Magic,
        Idle,
        Wave,
        Hop,
        BadAction,
        Fall
    };

    // A figure's pose: the whole body about its feet, the bend forward at the hips, then
    // each leg's and arm's forward swing and each arm's sideways lift, in degrees (left first).
    struct Frame {
        glm::mat4 body{1.0f};
        float bend = 0.0f;
        float legs[2] = {0.0f, 0.0f};
        float arms[2] = {0.0f, 0.0f};
        float lifts[2] = {0.0f, 0.0f};
    };

    // What the animator shows now: its state name first, then its flags.
    static Motion MotionOf(const engine::Animator& animator);
    // Which motion a state or flag name stands for (case-insensitive keywords).
    static Motion MotionOfName(const std::string& name);
    // A figure's pose at `seconds` into the motion.
    static Frame FrameOf(Motion motion, float seconds);
    // The whole-model offset at `seconds` into the motion, for models without limbs.
    static glm::mat4 Offset(Motion motion, float seconds) { return FrameOf(motion, seconds).body; }
    // The parts that draw `mesh` under `animator` now: a motion from its state runs on the
    // state's own time, one from a flag on the game clock's `seconds`.
    static engine::AssetRegistry::PosedParts PartsOf(const std::string& mesh,
                                                     const engine::Animator& animator,
                                                     float seconds);
};

}  // namespace art
