// Builds interface elements for the scene builders: rectangles, pictures, labels with shadow
// copies, rounded buttons with language captions, switches, backdrops and the loading picture.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/UiText.h"
#include "ui/widgets/UiStyle.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
}  // namespace engine
class ImageButtonUI;
class LoadingImgUI;
class SubstrateUI;
class ToggleImageButtonUI;

// A caption in both languages.
struct Caption {
    std::string en;
    std::string ru;
};

// A title (or number) and its shadow copy, drawn under it and slightly offset.
struct ShadowLabel {
    engine::UiText* back = nullptr;
    engine::UiText* front = nullptr;
};

class UiFactory {
public:
    explicit UiFactory(engine::Scene& scene) : _scene(scene) {}

    // A root canvas covering the working size.
    engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
    // An element with only a rectangle, to group others.
    engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                             glm::vec2 size);
    // A picture that lets taps through unless `raycast` is set.
    engine::UiImage& Image(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                           glm::vec2 size, const std::string& sprite, glm::vec4 color,
                           bool raycast = false);
    // A rounded panel with a darker rim.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size, glm::vec4 color = UiStyle::Panel);
    engine::UiText& Text(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                         glm::vec2 size, float fontSize, glm::vec4 color,
                         engine::TextAlign align = engine::TextAlign::MiddleCenter,
                         const std::string& text = {});
    ShadowLabel Shadowed(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                         glm::vec2 size, float fontSize, glm::vec4 color,
                         const std::string& text = {});
    // A rounded button whose caption is a language picture. The ImageButtonUI sits on the
    // button's root, so showing or hiding it shows or hides the whole button; the tappable
    // plate (with the UiButton) is a child.
    ImageButtonUI& Button(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size, glm::vec4 color, const Caption& caption,
                          std::function<void()> onClick);
    // A switch on a rounded plate: its picture shows the on or off caption of the language.
    ToggleImageButtonUI& Toggle(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                                glm::vec2 size, const Caption& on, const Caption& off,
                                std::function<void()> onClick);
    // A check box: the same sprites in both languages.
    ToggleImageButtonUI& Check(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                               float size, std::function<void()> onClick);
    // A round tappable portrait: a light ring with the picture `icon` inside.
    engine::GameObject& Portrait(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                                 float size, const std::string& icon,
                                 std::function<void()> onClick);
    // A full-screen backdrop, hidden until its panel shows it.
    SubstrateUI& Backdrop(engine::GameObject& canvas, const std::string& name);
    // The black loading picture on its own canvas above everything else, shown.
    LoadingImgUI& Loading();

private:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size);
    // The tappable rounded plate filling `object`, as its first child.
    engine::UiImage& Plate(engine::GameObject& object, glm::vec4 color,
                           std::function<void()> onClick);

    engine::Scene& _scene;
};
