// Builds the elements of the level's interface in its warm look: canvases, rounded panels
// with a rim, labels with shadow copies, buttons with language captions or icons, check
// boxes, the modal backdrop, and the animators that give HUD elements their reactions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/UiText.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/level/UiMotionUI.h"
#include "ui/widgets/UiStyle.h"

namespace engine {
class Animator;
struct AnimatorController;
class GameObject;
class Scene;
class UiImage;
}  // namespace engine
class ImageButtonUI;
class SubstrateUI;
class ToggleImageButtonUI;

class LevelUiFactory {
public:
    using Caption = LevelUiTexts::Caption;

    explicit LevelUiFactory(engine::Scene& scene) : _scene(scene) {}

    engine::GameObject& Canvas(const std::string& name, int sortingOrder);
    engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                             glm::vec2 size);
    // A picture that lets taps through unless `raycast` is set.
    engine::UiImage& Image(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                           glm::vec2 size, const std::string& sprite, glm::vec4 color,
                           bool raycast = false);
    // A rounded panel with a darker rim; it stops taps.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size, glm::vec4 color = UiStyle::Panel);
    engine::UiText& Text(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                         glm::vec2 size, float fontSize, glm::vec4 color,
                         engine::TextAlign align = engine::TextAlign::MiddleCenter);
    // A label and its shadow copy behind it; returns {back, front}.
    std::pair<engine::UiText*, engine::UiText*> Shadowed(engine::GameObject& parent,
                                                         const std::string& name, glm::vec2 pos,
                                                         glm::vec2 size, float fontSize,
                                                         glm::vec4 color);
    // A raised button whose caption is a language picture; the ImageButtonUI is on its root.
    ImageButtonUI& Button(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size, glm::vec4 color, const Caption& caption,
                          std::function<void()> onClick);
    // A round button with an icon picture that is the same in both languages.
    ImageButtonUI& IconButton(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              float size, glm::vec4 color, const std::string& icon,
                              std::function<void()> onClick);
    // A notice drawn as a language picture on a dark plaque; tappable when onClick is set.
    ImageButtonUI& Notice(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size, const Caption& caption,
                          std::function<void()> onClick = nullptr);
    ToggleImageButtonUI& Check(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                               float size, std::function<void()> onClick);
    SubstrateUI& Backdrop(engine::GameObject& canvas, const std::string& name);
    // An animator running `states` on `object`, and the motions that show them.
    engine::Animator& Animate(engine::GameObject& object,
                              std::shared_ptr<const engine::AnimatorController> states,
                              std::map<std::string, UiMotionUI::Motion> motions,
                              engine::UiImage* swapped = nullptr);

private:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size);
    engine::UiImage& Plate(engine::GameObject& object, const std::string& sprite, glm::vec4 color,
                           std::function<void()> onClick);

    engine::Scene& _scene;
};
