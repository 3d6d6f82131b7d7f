// The interface builders of every scene plus what only the level's screens use: round icon
// buttons, notices on a dark plaque, and the animators that give HUD elements their reactions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ui/level/UiMotionUI.h"
#include "ui/widgets/UiFactory.h"

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

class LevelUiFactory : public UiFactory {
public:
    using UiFactory::UiFactory;

    // A round button with an icon picture that is the same in both languages.
    ImageButtonUI& IconButton(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              float size, glm::vec4 color, const std::string& icon,
                              std::function<void()> onClick);
    // A notice drawn as a language picture on a dark plaque; tappable when onClick is set.
    ImageButtonUI& Notice(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size, const Caption& caption,
                          std::function<void()> onClick = nullptr);
    // An animator running `states` on `object`, and the motions that show them.
    engine::Animator& Animate(engine::GameObject& object,
                              std::shared_ptr<const engine::AnimatorController> states,
                              std::map<std::string, UiMotionUI::Motion> motions,
                              engine::UiImage* swapped = nullptr);
};
