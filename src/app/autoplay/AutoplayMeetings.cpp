/*
 * Reports which kinds of level object heroes are meeting, judged from the objects' present state.
 * Each kind is listed at most once, however many of its objects are in use, and a scene with none
 * gives an empty list. Nothing is remembered between calls, so a caller that wants all meetings
 * must ask repeatedly.
 */
#include "app/autoplay/AutoplayMeetings.h"

#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/objects/ButtonJumpLogic.h"
#include "level/objects/SwampGolemLogic.h"
#include "tasks/SignDotLogic.h"

std::vector<std::string> AutoplayMeetings::In(const engine::Scene& scene) {
    std::vector<std::string> met;
    const auto golems = scene.FindObjectsOfType<SwampGolemLogic>();
    // Only a hero passing its trigger sets a golem walking.
    if (std::any_of(golems.begin(), golems.end(), [](const SwampGolemLogic* golem) {
            return golem->Direction() != glm::vec2(0.0f);
        })) {
        met.emplace_back("golem");
    }
    const auto buttons = scene.FindObjectsOfType<ButtonJumpLogic>();
    if (std::any_of(buttons.begin(), buttons.end(),
                    [](const ButtonJumpLogic* button) { return button->HeroPressed(); })) {
        met.emplace_back("jumpButton");
    }
    const auto signs = scene.FindObjectsOfType<SignDotLogic>();
    if (std::any_of(signs.begin(), signs.end(), [](const SignDotLogic* sign) {
            // The null test must come first, as a sign without an animation object cannot be asked
            // whether it is active.
            return sign->AnimObject != nullptr && sign->AnimObject->activeSelf();
        })) {
        met.emplace_back("signPoint");
    }
    return met;
}
