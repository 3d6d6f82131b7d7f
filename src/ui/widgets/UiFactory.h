// Builds interface elements in the game's one look for every scene: canvases, rounded
// panels with a rim, labels with shadow copies where they help, buttons and switches with language
// captions, check boxes, round portraits, modal backdrops and the loading picture.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/UiText.h"
#include "ui/widgets/Caption.h"
#include "ui/widgets/UiStyle.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
}  // namespace engine
class ImageButtonUI;
class KeyCaptionUI;
class LoadingImgUI;
class SliderUI;
class SubstrateUI;
class ToggleImageButtonUI;

class UiFactory {
public:
    explicit UiFactory(engine::Scene& scene) : _scene(scene) {}

    // Where an element measures its designed position from when its parent is laid out
    // larger than designed (see engine::UiRect::anchor): HUD pieces keep to their edge.
    static constexpr glm::vec2 TopLeft{0.0f, 0.0f};
    static constexpr glm::vec2 Top{0.5f, 0.0f};
    static constexpr glm::vec2 TopRight{1.0f, 0.0f};
    static constexpr glm::vec2 BottomLeft{0.0f, 1.0f};
    static constexpr glm::vec2 Bottom{0.5f, 1.0f};
    static constexpr glm::vec2 BottomRight{1.0f, 1.0f};
    static void Pin(engine::GameObject& object, glm::vec2 anchor);
    // The element's edges on its parent's border reach the screen's edges (a backdrop).
    static void Fill(engine::GameObject& object);

    // A root canvas covering the whole screen; what it holds is designed for the working
    // size and anchored into the screen's safe area, its labels at the player's text size.
    // Every element made at the origin with the working size (layers, backdrops, overlays)
    // covers the whole screen too.
    engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
    // An element with only a rectangle, to group others.
    engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                             glm::vec2 size);
    // A picture that lets taps through unless `raycast` is set.
    engine::UiImage& Image(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                           glm::vec2 size, const std::string& sprite, glm::vec4 color,
                           bool raycast = false);
    // A rounded panel with a shadow and a darker rim; it stops taps. The rim and the body are
    // children, so the panel object itself can carry a component.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size, glm::vec4 color = UiStyle::Panel);
    engine::UiText& Text(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                         glm::vec2 size, float fontSize, glm::vec4 color,
                         engine::TextAlign align = engine::TextAlign::MiddleCenter,
                         const std::string& text = {});
    // What a label with a shadow copy is drawn over. Over the 3D view or a picture the copy
    // is a dark shadow, drawn a whole number of pixels down and right (text origins land on
    // whole pixels), so it stays crisp; on a flat panel a shadow only doubles the letters, so
    // the copy keeps its place and text but is transparent.
    enum class Backing { Scene, Panel };
    // A label and its shadow copy behind it; returns {back, front}.
    std::pair<engine::UiText*, engine::UiText*> Shadowed(engine::GameObject& parent,
                                                         const std::string& name, glm::vec2 pos,
                                                         glm::vec2 size, float fontSize,
                                                         glm::vec4 color,
                                                         Backing backing = Backing::Panel);
    // A raised button whose caption is a language picture. The ImageButtonUI sits on the
    // button's root, so showing or hiding it shows or hides the whole button; the tappable
    // plate (with the UiButton) is a child.
    ImageButtonUI& Button(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size, glm::vec4 color, const Caption& caption,
                          std::function<void()> onClick);
    // The key `button` answers, on a small plaque just under it while keys are in use.
    KeyCaptionUI& KeyCaption(ImageButtonUI& button, const Caption& key);
    // A switch on a raised plate: its picture shows the on or off caption of the language.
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
    // A full-screen backdrop that stops taps, hidden until its panel shows it.
    SubstrateUI& Backdrop(engine::GameObject& canvas, const std::string& name);
    // The black loading picture on its own canvas above everything else, shown.
    LoadingImgUI& Loading();
    // A slider a finger can hit: a 96-unit-high press area holding a thin track, its filled
    // part and a round knob; the caller sets its range, label and OnChanged.
    SliderUI& Slider(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                     float width);

protected:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                              glm::vec2 size);
    // The tappable plate filling `object` over its shadow, as its first children.
    engine::UiImage& Plate(engine::GameObject& object, const std::string& sprite, glm::vec4 color,
                           std::function<void()> onClick);
    // The caption picture inside a plate, kept at the caption's own proportions.
    engine::UiImage& CaptionImage(engine::GameObject& object, const std::string& sprite,
                                  glm::vec4 color);

    engine::Scene& _scene;
};
