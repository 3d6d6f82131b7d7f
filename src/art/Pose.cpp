#include "art/Pose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Animator.h"

namespace art {
namespace {

using engine::Animator;

// The flags the game's animators raise, checked when the state name says nothing.
const char* const kFlags[] = {"Run", "Running", "Jump", "Talking", "Talk",   "Wave",
                              "Win", "Lose",    "Bow",  "Sitting", "DoMagic"};

}  // namespace

Pose::Motion Pose::MotionOfName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::vector<std::pair<Motion, std::vector<const char*>>> table = {
        {Motion::Magic, {"magic", "spell"}},
        {Motion::Run, {"run"}},
        {Motion::Jump, {"jump"}},
        {Motion::Talk, {"talk"}},
        {Motion::Cheer, {"wave", "win", "cheer", "prize"}},
        {Motion::Sad, {"lose", "sad", "fail"}},
        {Motion::Bow, {"bow"}},
        {Motion::Sit, {"sit"}},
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

glm::mat4 Pose::Offset(Motion motion, float t) {
    const glm::mat4 one(1.0f);
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 side(1, 0, 0);
    switch (motion) {
        case Motion::None:
            return one;
        case Motion::Run:
            return glm::rotate(glm::translate(one, up * (std::abs(std::sin(t * 12.0f)) * 0.06f)),
                               glm::radians(8.0f), side);
        case Motion::Jump: {
            const float stretch = 1.0f + 0.12f * std::sin(t * 10.0f);
            return glm::scale(one, {1.0f / std::sqrt(stretch), stretch, 1.0f / std::sqrt(stretch)});
        }
        case Motion::Talk:
            return glm::rotate(one, glm::radians(6.0f * std::sin(t * 7.0f)), up);
        case Motion::Cheer:
            return glm::translate(one, up * (std::abs(std::sin(t * 8.0f)) * 0.15f));
        case Motion::Sad:
            return glm::rotate(one, glm::radians(14.0f), side);
        case Motion::Bow:
            return glm::rotate(one, glm::radians(25.0f * std::min(1.0f, t * 3.0f)), side);
        case Motion::Sit:
            return glm::scale(one, {1.0f, 0.8f, 1.0f});
        case Motion::Magic:
            return glm::rotate(glm::translate(one, up * (0.05f + 0.05f * std::sin(t * 6.0f))),
                               t * 6.0f, up);
    }
    return one;
}

glm::mat4 Pose::OffsetOf(const Animator& animator, float seconds) {
    const Motion motion = MotionOf(animator);
    if (motion == Motion::None) {
        return glm::mat4(1.0f);
    }
    const bool fromState = MotionOfName(animator.currentState()) == motion;
    return Offset(motion, fromState ? animator.stateTime() : seconds);
}

}  // namespace art
