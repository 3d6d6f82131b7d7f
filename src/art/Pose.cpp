#include "art/Pose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/MeshLibrary.h"
#include "art/TownsfolkModels.h"
#include "engine/core/Animator.h"
#include "engine/core/Transform.h"

namespace art {
namespace {

using engine::Animator;
using Parts = engine::AssetRegistry::PosedParts;

constexpr glm::vec3 kUp(0, 1, 0);
constexpr glm::vec3 kSide(1, 0, 0);
constexpr glm::vec3 kAhead(0, 0, 1);

// The flags the game's animators raise, checked in this order when the state says nothing:
// an ending (falling, losing, winning) outranks an action, and an action outranks running.
const char* const kFlags[] = {"Die1",     "Die2",    "Die3",     "Losing", "Lose",    "Winning",
                              "Win",      "NotWork", "Waving",   "Wave",   "Talking", "Talk",
                              "Jump",     "Running", "Run",      "Bow",    "Sitting", "DoMagic",
                              "Stopping", "Stay",    "Standing", "Idle"};

std::string Lower(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return n;
}

glm::mat4 Turn(float degrees, const glm::vec3& axis) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis);
}

glm::mat4 Lift(float height) {
    return glm::translate(glm::mat4(1.0f), kUp * height);
}

// 0 to 1 and back to 0 over `length` seconds, then 0.
float Bump(float t, float length) {
    return std::sin(glm::pi<float>() * std::clamp(t / length, 0.0f, 1.0f));
}

// 1 at the start of a motion, falling to 0 after `length` seconds.
float Fade(float t, float length) {
    return 1.0f - std::clamp(t / length, 0.0f, 1.0f);
}

using Frame = Pose::Frame;

// Standing: slow breathing; just after stopping, a short lean back as he brakes.
Frame Idle(float t) {
    Frame f;
    const float brake = Fade(t, 0.35f);
    f.body = Turn(-9.0f * brake, kSide) *
             glm::scale(glm::mat4(1.0f), {1.0f, 1.0f + 0.02f * std::sin(t * 2.4f), 1.0f});
    f.legs[0] = 14.0f * brake;
    f.legs[1] = -14.0f * brake;
    f.arms[0] = f.arms[1] = 3.0f * std::sin(t * 2.4f) + 20.0f * brake;
    return f;
}

// A stride every half second: legs and arms swing against each other, the body bobs on
// each step and leans into the run.
Frame Run(float t) {
    Frame f;
    const float swing = std::sin(t * 13.0f);
    f.body = Lift(0.09f * std::abs(std::cos(t * 13.0f))) * Turn(10.0f, kSide);
    f.legs[0] = 42.0f * swing;
    f.legs[1] = -42.0f * swing;
    f.arms[0] = -38.0f * swing;
    f.arms[1] = 38.0f * swing;
    return f;
}

Frame Jump(float t) {
    Frame f;
    const float stretch = 1.0f + 0.1f * std::sin(t * 10.0f);
    f.body = glm::scale(glm::mat4(1.0f), {1.0f / std::sqrt(stretch), stretch, 1.0f});
    f.legs[0] = f.legs[1] = 35.0f;
    f.lifts[0] = f.lifts[1] = 140.0f;
    return f;
}

Frame Talk(float t) {
    Frame f;
    f.body = Turn(6.0f * std::sin(t * 3.5f), kUp);
    f.arms[1] = 40.0f + 25.0f * std::sin(t * 7.0f);
    f.lifts[1] = 15.0f;
    f.arms[0] = 8.0f;
    return f;
}

Frame Wave(float t) {
    Frame f;
    f.body = Turn(4.0f, kAhead);
    f.lifts[1] = 150.0f + 22.0f * std::sin(t * 12.0f);
    return f;
}

Frame Cheer(float t) {
    Frame f;
    f.body = Lift(0.2f * std::abs(std::sin(t * 8.0f)));
    f.lifts[0] = f.lifts[1] = 155.0f + 15.0f * std::sin(t * 16.0f);
    f.legs[0] = f.legs[1] = 12.0f * std::abs(std::sin(t * 8.0f));
    return f;
}

// Losing: a jolt as he is hit, then a slump with hanging head and arms.
Frame Sad(float t) {
    Frame f;
    const float jolt = Fade(t, 0.4f);
    f.body = Turn(14.0f * std::sin(t * 40.0f) * jolt, kUp) *
             glm::scale(glm::mat4(1.0f), {1.0f, 0.95f, 1.0f});
    f.bend = 22.0f * (1.0f - jolt);
    f.arms[0] = f.arms[1] = 12.0f + 6.0f * std::sin(t * 1.5f);
    f.lifts[0] = f.lifts[1] = 35.0f * jolt;
    return f;
}

// An action that did not work: a shrug and a shake of the head.
Frame BadAction(float t) {
    Frame f;
    f.body = Turn(16.0f * std::sin(t * 18.0f) * Fade(t, 0.8f), kUp);
    f.lifts[0] = f.lifts[1] = 40.0f * Bump(t, 0.8f);
    f.arms[0] = f.arms[1] = -15.0f * Bump(t, 0.8f);
    return f;
}

// An action done: a hop with both hands reaching forward.
Frame Hop(float t) {
    Frame f;
    const float up = Bump(t, 0.6f);
    f.body = Lift(0.4f * up);
    f.arms[0] = f.arms[1] = 80.0f * up;
    f.legs[0] = f.legs[1] = -20.0f * up;
    return f;
}

Frame Bow(float t) {
    Frame f;
    const float down = std::min(1.0f, t * 3.0f);
    f.bend = 45.0f * down;
    f.arms[0] = f.arms[1] = 18.0f * down;
    return f;
}

// Sitting on a seat of his own height: knees forward, hands on them.
Frame Sit(float) {
    Frame f;
    f.body = Lift(-0.3f);
    f.legs[0] = f.legs[1] = 85.0f;
    f.arms[0] = f.arms[1] = 35.0f;
    return f;
}

Frame Magic(float t) {
    Frame f;
    f.body = Lift(0.08f + 0.06f * std::sin(t * 5.0f)) * Turn(12.0f * std::sin(t * 2.0f), kUp);
    f.arms[0] = f.arms[1] = 150.0f;
    f.lifts[0] = f.lifts[1] = 20.0f + 12.0f * std::sin(t * 9.0f);
    return f;
}

// Beaten: falling flat on his back.
Frame Fall(float t) {
    Frame f;
    const float down = std::min(1.0f, t / 0.5f);
    f.body = Lift(0.2f * down) * Turn(-85.0f * down, kSide);
    f.lifts[0] = f.lifts[1] = 60.0f * down;
    return f;
}

// About `pivot`: the offset `turn` applied there.
glm::mat4 About(const glm::vec3& pivot, const glm::mat4& turn) {
    return glm::translate(glm::mat4(1.0f), pivot) * turn * glm::translate(glm::mat4(1.0f), -pivot);
}

// Body, legs, then arms: the order the whole figure is made in.
Parts FigureParts(const std::string& mesh, const Frame& f) {
    const glm::mat4 torso = f.body * About({0.0f, MeshLibrary::kHip.y, 0.0f}, Turn(f.bend, kSide));
    Parts parts{{mesh + MeshLibrary::kBody, torso}};
    for (int side = 0; side < 2; ++side) {
        const glm::vec3 hip = MeshLibrary::kHip * glm::vec3(side == 0 ? 1 : -1, 1, 1);
        parts.push_back(
            {mesh + MeshLibrary::kLegs[side], f.body * About(hip, Turn(-f.legs[side], kSide))});
    }
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 1.0f : -1.0f;
        const glm::vec3 shoulder = MeshLibrary::kShoulder * glm::vec3(x, 1, 1);
        // A lift raises each arm outwards, away from the body.
        const glm::mat4 arm = Turn(-x * f.lifts[side], kAhead) * Turn(-f.arms[side], kSide);
        parts.push_back({mesh + MeshLibrary::kArms[side], torso * About(shoulder, arm)});
    }
    // The figures' models are drawn grown to the characters' size: each part's motion is made
    // at the figure's own size and applied in the grown one.
    const glm::mat4 grow = glm::scale(glm::mat4(1.0f), glm::vec3(TownsfolkModels::kFigureGrowth));
    const glm::mat4 shrink = glm::inverse(grow);
    for (auto& part : parts) {
        part.offset = grow * part.offset * shrink;
    }
    return parts;
}

// How far a gate's or rubble's state has it open: 0 shut, 1 open, between while it moves.
float Openness(const Animator& animator) {
    const std::string state = Lower(animator.currentState());
    const float t = std::clamp(animator.normalizedTime(), 0.0f, 1.0f);
    if (state.find("opening") != std::string::npos) {
        return t;
    }
    if (state.find("closing") != std::string::npos) {
        return 1.0f - t;
    }
    return state.find("open") != std::string::npos ? 1.0f : 0.0f;
}

// The leaf swings about its hinge to lie along the road; the sign turns to open once it is
// half open, and faces the camera however the gate is turned (`turn`, its world rotation).
Parts GateParts(const std::string& mesh, float open, const glm::quat& turn) {
    const float eased = open * open * (3.0f - 2.0f * open);
    return {
        {mesh + MeshLibrary::kGateFrame, glm::mat4(1.0f)},
        {mesh + MeshLibrary::kGateLeaf, About(MeshLibrary::kGateHinge, Turn(-95.0f * eased, kUp))},
        {mesh + (open < 0.5f ? MeshLibrary::kLampShut : MeshLibrary::kLampOpen),
         glm::mat4_cast(glm::inverse(turn))}};
}

// Rubble cleared away: it shakes, shrinks and sinks, then is gone.
Parts RubbleParts(const std::string& mesh, float open) {
    if (open >= 1.0f) {
        return {};
    }
    const float left = 1.0f - open;
    const glm::mat4 shake = Turn(6.0f * std::sin(open * 60.0f) * open, kAhead);
    return {{mesh, Lift(-open) * shake * glm::scale(glm::mat4(1.0f), glm::vec3(left))}};
}

// A pick-up sways and bobs while it waits, never turning edge-on; taken, it flies up spinning and
// shrinks away.
Parts PickupParts(const std::string& mesh, const Animator& animator, float seconds) {
    const std::string state = Lower(animator.currentState());
    if (state.find("gone") != std::string::npos) {
        return {};
    }
    if (state.find("float") != std::string::npos) {
        const float t = std::clamp(animator.normalizedTime(), 0.0f, 1.0f);
        return {{mesh, Lift(2.5f * t) * Turn(900.0f * t, kUp) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(1.0f + 0.4f * t - 1.4f * t * t))}};
    }
    return {{mesh, Lift(0.1f + 0.1f * std::sin(seconds * 3.0f)) *
                       Turn(25.0f * std::sin(seconds * 2.2f), kUp)}};
}

// A camp fire's flames flicker on their own.
Parts FireParts(const std::string& mesh, float seconds) {
    const float flicker =
        1.0f + 0.12f * std::sin(seconds * 13.0f) + 0.06f * std::sin(seconds * 29.0f);
    return {{mesh, glm::scale(glm::mat4(1.0f), {2.0f - flicker, flicker, 2.0f - flicker})}};
}

// A trap snaps its spikes up when it fires.
Parts TrapParts(const std::string& mesh, const Animator& animator) {
    const bool fires = Lower(animator.currentState()).find("fire") != std::string::npos;
    const float snap = fires ? Bump(animator.stateTime(), 0.5f) : 0.0f;
    return {{mesh, glm::scale(glm::mat4(1.0f),
                              {1.0f + 0.2f * snap, 1.0f + 2.0f * snap, 1.0f + 0.2f * snap})}};
}

bool IsPickup(const std::string& mesh) {
    return mesh == "key" || mesh == "coin" || mesh == "bonus" || mesh == "item";
}

}  // namespace

Pose::Motion Pose::MotionOfName(const std::string& name) {
    const std::string n = Lower(name);
    static const std::vector<std::pair<Motion, std::vector<const char*>>> table = {
        {Motion::Magic, {"magic", "spell"}},
        {Motion::Fall, {"die", "fall"}},
        {Motion::BadAction, {"notwork", "bad"}},
        {Motion::Run, {"run", "move"}},
        {Motion::Jump, {"jump"}},
        {Motion::Hop, {"hop", "action"}},
        {Motion::Talk, {"talk"}},
        {Motion::Wave, {"wave", "waving"}},
        {Motion::Cheer, {"win", "cheer", "prize"}},
        {Motion::Sad, {"lose", "losing", "sad", "fail"}},
        {Motion::Bow, {"bow"}},
        {Motion::Sit, {"sit"}},
        {Motion::Idle, {"idle", "stand", "stop", "stay", "back", "trywizard"}},
    };
    for (const auto& [motion, words] : table) {
        for (const char* w : words) {
            if (n.find(w) != std::string::npos) {
                return motion;
            }
        }
    }
    return Motion::None;
}

Pose::Motion Pose::MotionOf(const Animator& animator) {
    if (Motion m = MotionOfName(animator.currentState()); m != Motion::None) {
        return m;
    }
    for (const char* flag : kFlags) {
        if (animator.GetBool(flag)) {
            return MotionOfName(flag);
        }
    }
    return Motion::None;
}

Pose::Frame Pose::FrameOf(Motion motion, float t) {
    switch (motion) {
        case Motion::None:
            return {};
        case Motion::Idle:
            return Idle(t);
        case Motion::Run:
            return Run(t);
        case Motion::Jump:
            return Jump(t);
        case Motion::Talk:
            return Talk(t);
        case Motion::Wave:
            return Wave(t);
        case Motion::Cheer:
            return Cheer(t);
        case Motion::Sad:
            return Sad(t);
        case Motion::BadAction:
            return BadAction(t);
        case Motion::Hop:
            return Hop(t);
        case Motion::Bow:
            return Bow(t);
        case Motion::Sit:
            return Sit(t);
        case Motion::Magic:
            return Magic(t);
        case Motion::Fall:
            return Fall(t);
    }
    return {};
}

engine::AssetRegistry::PosedParts Pose::PartsOf(const std::string& mesh, const Animator& animator,
                                                float seconds) {
    if (MeshLibrary::IsGate(mesh)) {
        const glm::quat turn =
            animator.attached() ? animator.transform().rotation() : glm::quat(1, 0, 0, 0);
        return GateParts(mesh, Openness(animator), turn);
    }
    if (mesh == "rubble") {
        return RubbleParts(mesh, Openness(animator));
    }
    if (IsPickup(mesh)) {
        return PickupParts(mesh, animator, seconds);
    }
    if (mesh == "fire") {
        return FireParts(mesh, seconds);
    }
    if (mesh == "trap") {
        return TrapParts(mesh, animator);
    }
    const Motion motion = MotionOf(animator);
    const bool fromState = MotionOfName(animator.currentState()) == motion;
    const Frame frame = FrameOf(motion, fromState ? animator.stateTime() : seconds);
    if (MeshLibrary::IsFigure(mesh)) {
        return FigureParts(mesh, frame);
    }
    return {{mesh, frame.body}};
}

}  // namespace art
