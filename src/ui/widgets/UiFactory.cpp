/*
 * Builds the interface's widgets out of a few layers: Child makes an object with a rectangle,
 * Image and Text put something visible on it, and Plate and CaptionImage turn it into a button's
 * body and face. Button, Toggle, Check, Slider and the others combine these and return the
 * component the caller goes on to use. Objects are created in the order in which they should cover
 * one another, shadow first, so the order of calls inside a method matters. Objects are created in
 * `_scene`, and callers get references and pointers to them.
 */
#include "ui/widgets/UiFactory.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "framework/helpers/DisplayHelper.h"
#include "state/ComfortSettings.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/KeyCaptionUI.h"
#include "ui/widgets/LoadingImgUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

// For plates and portraits; Panel doubles it to (6, 8), so a panel seems to lie higher than its
// buttons.
constexpr glm::vec2 kShadowOffset{3.0f, 4.0f};
// About one CSS pixel on a phone: a text's shadow over the 3D view, a clean edge, not a copy.
constexpr glm::vec2 kTextShadowOffset{2.0f, 2.0f};
// Captions sit inside their plate with this margin on every side.
constexpr float kCaptionMargin = 14.0f;
// Captions of ordinary buttons are at most this tall times the text scale (about 36 units
// of text at the normal size), and each row of like buttons shares one type size whatever
// each one says; a screen's one big button (a plate taller than kBigPlate) fills its plate.
constexpr float kCaptionHeight = 48.0f;
constexpr float kBigPlate = 120.0f;

}  // namespace

engine::GameObject& UiFactory::Child(engine::GameObject& parent, const std::string& name,
                                     glm::vec2 pos, glm::vec2 size) {
    engine::GameObject& object = _scene.CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.position = pos;
    rect.size = size;
    // An object at the origin with exactly the working size is taken for a full-screen one and set
    // to fill. The comparison is exact, so callers should pass WorkingScreenSize itself; anything
    // else at the origin, such as a 660 x 1256 page, stays as placed.
    rect.fill = pos == glm::vec2(0.0f) && size == DisplayHelper::WorkingScreenSize;
    return object;
}

// Needs an object with a UiRect, which those made by this factory have; the pointer is not
// checked.
void UiFactory::Pin(engine::GameObject& object, glm::vec2 anchor) {
    object.GetComponent<engine::UiRect>()->anchor = anchor;
}

void UiFactory::Fill(engine::GameObject& object) {
    object.GetComponent<engine::UiRect>()->fill = true;
}

engine::GameObject& UiFactory::Canvas(const std::string& name, int sortingOrder) {
    // A canvas is the root of an interface, so the stored text size is applied here, before the
    // texts under it are made.
    ComfortSettings::ApplyTextSize();
    engine::GameObject& object = _scene.CreateObject(name);
    object.AddComponent<engine::UiCanvas>().sortingOrder = sortingOrder;
    // Set by hand because Child needs a parent and a canvas has none.
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.size = DisplayHelper::WorkingScreenSize;
    rect.fill = true;
    return object;
}

// An object with a rectangle and nothing to draw, used to group others, such as the two pages of
// the settings.
engine::GameObject& UiFactory::Node(engine::GameObject& parent, const std::string& name,
                                    glm::vec2 pos, glm::vec2 size) {
    return Child(parent, name, pos, size);
}

engine::UiImage& UiFactory::Image(engine::GameObject& parent, const std::string& name,
                                  glm::vec2 pos, glm::vec2 size, const std::string& sprite,
                                  glm::vec4 color, bool raycast) {
    auto& image = Child(parent, name, pos, size).AddComponent<engine::UiImage>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::GameObject& UiFactory::Panel(engine::GameObject& parent, const std::string& name,
                                     glm::vec2 pos, glm::vec2 size, glm::vec4 color) {
    engine::GameObject& panel = Child(parent, name, pos, size);
    // An opaque body hides the middles of the shadow and the rim, which then are not drawn.
    const bool hidden = color.a >= 1.0f;
    Image(panel, "Shade", kShadowOffset * 2.0f, size, UiStyle::Rounded, UiStyle::Shadow)
        .fillCenter = !hidden;
    // Starts 6 units outside the panel and is 12 larger each way, so a 660 x 1256 panel gets a 672
    // x 1268 rim, 6 wide on every side. It is the raycast target on behalf of the whole panel; the
    // body is not one.
    Image(panel, "Rim", {-6.0f, -6.0f}, size + 12.0f, UiStyle::Rounded, UiStyle::PanelEdge, true)
        .fillCenter = !hidden;
    Image(panel, "Body", {0.0f, 0.0f}, size, UiStyle::Rounded, color);
    return panel;
}

engine::UiText& UiFactory::Text(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                                glm::vec2 size, float fontSize, glm::vec4 color,
                                engine::TextAlign align, const std::string& text) {
    auto& label = Child(parent, name, pos, size).AddComponent<engine::UiText>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.text = text;
    return label;
}

// Returns the back text first and the front second. The two are separate texts, so a caller that
// changes the words must set both.
std::pair<engine::UiText*, engine::UiText*> UiFactory::Shadowed(engine::GameObject& parent,
                                                                const std::string& name,
                                                                glm::vec2 pos, glm::vec2 size,
                                                                float fontSize, glm::vec4 color,
                                                                Backing backing) {
    const bool scene = backing == Backing::Scene;
    // Off the 3D scene the back text is still made, but fully transparent and not shifted, so
    // callers get two valid pointers in either case.
    engine::UiText& back =
        Text(parent, name + "Back", scene ? pos + kTextShadowOffset : pos, size, fontSize,
             scene ? UiStyle::Shadow : glm::vec4(glm::vec3(UiStyle::Shadow), 0.0f));
    engine::UiText& front = Text(parent, name, pos, size, fontSize, color);
    return {&back, &front};
}

// The object must already have its rectangle, as the size is read from it. The UiButton goes on
// the plate, not on the object, so code that starts from the button finds the caption component
// one level up.
engine::UiImage& UiFactory::Plate(engine::GameObject& object, const std::string& sprite,
                                  glm::vec4 color, std::function<void()> onClick) {
    const glm::vec2 size = object.GetComponent<engine::UiRect>()->size;
    // Not a raycast target: the part of the shadow that sticks out past the plate does not press
    // the button.
    Image(object, "Shade", kShadowOffset, size, sprite, UiStyle::Shadow);
    engine::UiImage& plate = Image(object, "Plate", {0.0f, 0.0f}, size, sprite, color, true);
    plate.gameObject().AddComponent<engine::UiButton>().onClick = std::move(onClick);
    return plate;
}

engine::UiImage& UiFactory::CaptionImage(engine::GameObject& object, const std::string& sprite,
                                         glm::vec4 color) {
    const glm::vec2 size = object.GetComponent<engine::UiRect>()->size;
    // A 580 x 96 button leaves 580 - 28 = 552 by 96 - 28 = 68 for its caption.
    engine::UiImage& image = Image(object, "Caption", glm::vec2(kCaptionMargin),
                                   size - 2.0f * kCaptionMargin, sprite, color);
    image.preserveAspect = true;
    // A plate exactly 120 tall still counts as ordinary and gets the height limit; a taller one
    // keeps the image's default.
    if (size.y <= kBigPlate) {
        image.captionHeight = kCaptionHeight;
    }
    // The buttons of one size side by side on one parent read as a row.
    const engine::Transform* parent = object.transform().parent();
    // Width and height are packed into one number so that equal sizes on one parent give the same
    // row: 580 x 96 becomes 580 * 4099 + 96 = 2377516. The factor keeps sizes with swapped sides
    // apart, 96 x 580 giving 394084. Buttons on different pages have different parents and so
    // normally fall into different rows.
    image.captionRow =
        std::hash<const void*>{}(parent) ^ std::hash<float>{}(size.x * 4099.0f + size.y);
    return image;
}

KeyCaptionUI& UiFactory::KeyCaption(ImageButtonUI& button, const Caption& key) {
    engine::GameObject& owner = button.gameObject();
    const glm::vec2 size = owner.GetComponent<engine::UiRect>()->size;
    // The strip hangs 2 units below the button's lower edge, outside its rectangle.
    engine::GameObject& object = Child(owner, "KeyCaption", {0.0f, size.y + 2.0f}, {size.x, 26.0f});
    Image(object, "Plaque", {0.0f, 0.0f}, {size.x, 26.0f}, UiStyle::Rounded, UiStyle::Plaque);
    // Being an ImageButtonUI, the key's label is also reached by code that walks those components
    // to change the language, as PanelSettingsUI::Refresh does.
    auto& label = object.AddComponent<ImageButtonUI>();
    label.SpriteEn = ImageButtonUI::TextSprite(key.en);
    label.SpriteRu = ImageButtonUI::TextSprite(key.ru);
    label.Img =
        &Image(object, "Key", {4.0f, 2.0f}, {size.x - 8.0f, 22.0f}, label.SpriteEn, UiStyle::Light);
    label.Img->preserveAspect = true;
    object.SetActive(false);
    // Goes on the button, not on the strip, which has just been made inactive.
    auto& caption = owner.AddComponent<KeyCaptionUI>();
    caption.Label = &label;
    return caption;
}

ImageButtonUI& UiFactory::Button(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                                 glm::vec2 size, glm::vec4 color, const Caption& caption,
                                 std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, size);
    Plate(object, UiStyle::Raised, color, std::move(onClick));
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = ImageButtonUI::TextSprite(caption.en);
    picture.SpriteRu = ImageButtonUI::TextSprite(caption.ru);
    picture.Img = &CaptionImage(object, {}, UiStyle::Light);
    // The caption image was made with an empty sprite, so this call gives it its first words; it
    // has to come after both sprites and Img are set.
    picture.UpdateLanguage();
    return picture;
}

// Unlike Button, this does not call UpdateLanguage, so the caption stays empty until the caller
// does. SetValue alone is not enough, as it would pick from a pair that is still empty.
ToggleImageButtonUI& UiFactory::Toggle(engine::GameObject& parent, const std::string& name,
                                       glm::vec2 pos, glm::vec2 size, const Caption& on,
                                       const Caption& off, std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, size);
    Plate(object, UiStyle::Raised, UiStyle::Secondary, std::move(onClick));
    auto& toggle = object.AddComponent<ToggleImageButtonUI>();
    toggle.SpriteToggleOnEn = ImageButtonUI::TextSprite(on.en);
    toggle.SpriteToggleOffEn = ImageButtonUI::TextSprite(off.en);
    toggle.SpriteToggleOnRu = ImageButtonUI::TextSprite(on.ru);
    toggle.SpriteToggleOffRu = ImageButtonUI::TextSprite(off.ru);
    toggle.Img = &CaptionImage(object, {}, UiStyle::Ink);
    return toggle;
}

ToggleImageButtonUI& UiFactory::Check(engine::GameObject& parent, const std::string& name,
                                      glm::vec2 pos, float size, std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, glm::vec2(size));
    Plate(object, UiStyle::Raised, UiStyle::Light, std::move(onClick));
    auto& toggle = object.AddComponent<ToggleImageButtonUI>();
    // A mark has no words, so both languages share the sprites. The caller still has to call
    // UpdateLanguage once to load the pair.
    toggle.SpriteToggleOnEn = toggle.SpriteToggleOnRu = UiStyle::CheckOn;
    toggle.SpriteToggleOffEn = toggle.SpriteToggleOffRu = UiStyle::CheckOff;
    // Inset by 10 on each side: a box of 96 gets a mark of 76.
    toggle.Img =
        &Image(object, "Mark", glm::vec2(10.0f), glm::vec2(size - 20.0f), {}, UiStyle::Accent);
    return toggle;
}

engine::GameObject& UiFactory::Portrait(engine::GameObject& parent, const std::string& name,
                                        glm::vec2 pos, float size, const std::string& icon,
                                        std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, glm::vec2(size));
    Image(object, "Shade", kShadowOffset, glm::vec2(size), UiStyle::Circle, UiStyle::Shadow);
    engine::UiImage& ring =
        Image(object, "Ring", {0.0f, 0.0f}, glm::vec2(size), UiStyle::Circle, UiStyle::Panel, true);
    // The ring takes the press for the whole portrait; the picture drawn over it, inset by 8 on
    // each side, is not a raycast target.
    ring.gameObject().AddComponent<engine::UiButton>().onClick = std::move(onClick);
    Image(object, "Picture", glm::vec2(8.0f), glm::vec2(size - 16.0f), icon, UiStyle::Light);
    return object;
}

SubstrateUI& UiFactory::Backdrop(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject& object =
        Child(canvas, name, {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize);
    auto& image = object.AddComponent<engine::UiImage>();
    image.raycastTarget = true;  // taps stop here instead of reaching the screen below
    // Takes the backdrop's colour but no opacity, so the first frame shows nothing; SubstrateUI
    // holds the full colour and fades up to its alpha.
    image.color = glm::vec4(glm::vec3(UiStyle::Backdrop), 0.0f);
    auto& backdrop = object.AddComponent<SubstrateUI>();
    backdrop.Img = &image;
    backdrop.Color = UiStyle::Backdrop;
    object.SetActive(false);
    return backdrop;
}

LoadingImgUI& UiFactory::Loading() {
    // Order 100 is above the 90 of TurnPhoneUI's canvas, so the loading picture also covers the
    // request to turn the phone.
    engine::GameObject& canvas = Canvas("LoadingCanvas", 100);
    auto& image = Image(canvas, "LoadingImg", {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize, {},
                        UiStyle::Black, true);
    return image.gameObject().AddComponent<LoadingImgUI>();
}

SliderUI& UiFactory::Slider(engine::GameObject& parent, const std::string& name, glm::vec2 pos,
                            float width) {
    constexpr float kHeight = 96.0f;
    constexpr float kBar = 20.0f;
    constexpr float kKnob = 64.0f;
    engine::GameObject& object = Child(parent, name, pos, {width, kHeight});
    // The press area stops taps from reaching what lies under the slider.
    Image(object, "Area", {0.0f, 0.0f}, {width, kHeight}, {}, glm::vec4(0.0f), true);
    // Centres the bar: (96 - 20) / 2 = 38 above and below. The knob likewise gets (96 - 64) / 2 =
    // 16.
    const float barY = (kHeight - kBar) * 0.5f;
    Image(object, "Bar", {0.0f, barY}, {width, kBar}, UiStyle::Rounded, UiStyle::Row);
    // Made at full width, with the knob at the left end; these are only starting places until the
    // slider shows a value.
    engine::UiImage& fill =
        Image(object, "Fill", {0.0f, barY}, {width, kBar}, UiStyle::Rounded, UiStyle::Accent);
    engine::UiImage& knob = Image(object, "Knob", {0.0f, (kHeight - kKnob) * 0.5f},
                                  glm::vec2(kKnob), UiStyle::Circle, UiStyle::Primary);
    auto& slider = object.AddComponent<SliderUI>();
    // The track is the whole 96-unit-high object, not the 20-unit bar, so a finger need not hit
    // the thin line. ValueText stays unset, so a caller that wants a number shows its own, as the
    // settings panel does.
    slider.Track = object.GetComponent<engine::UiRect>();
    slider.Fill = fill.gameObject().GetComponent<engine::UiRect>();
    slider.Knob = knob.gameObject().GetComponent<engine::UiRect>();
    return slider;
}
