#include "ui/level/LevelUiFactory.h"

#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "framework/helpers/DisplayHelper.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

constexpr glm::vec2 kShadowOffset{3.0f, 4.0f};
constexpr float kCaptionMargin = 14.0f;

}  // namespace

engine::GameObject& LevelUiFactory::Child(engine::GameObject& parent, const std::string& name,
                                          glm::vec2 pos, glm::vec2 size) {
    engine::GameObject& object = _scene.CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.position = pos;
    rect.size = size;
    return object;
}

engine::GameObject& LevelUiFactory::Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject& object = _scene.CreateObject(name);
    object.AddComponent<engine::UiCanvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::UiRect>().size = DisplayHelper::WorkingScreenSize;
    return object;
}

engine::GameObject& LevelUiFactory::Node(engine::GameObject& parent, const std::string& name,
                                         glm::vec2 pos, glm::vec2 size) {
    return Child(parent, name, pos, size);
}

engine::UiImage& LevelUiFactory::Image(engine::GameObject& parent, const std::string& name,
                                       glm::vec2 pos, glm::vec2 size, const std::string& sprite,
                                       glm::vec4 color, bool raycast) {
    auto& image = Child(parent, name, pos, size).AddComponent<engine::UiImage>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::GameObject& LevelUiFactory::Panel(engine::GameObject& parent, const std::string& name,
                                          glm::vec2 pos, glm::vec2 size, glm::vec4 color) {
    engine::GameObject& panel = Child(parent, name, pos, size);
    // An opaque body hides the middles of the shadow and the rim, which then are not drawn.
    const bool hidden = color.a >= 1.0f;
    Image(panel, "Shade", kShadowOffset * 2.0f, size, UiStyle::Rounded, UiStyle::Shadow)
        .fillCenter = !hidden;
    Image(panel, "Rim", {-6.0f, -6.0f}, size + 12.0f, UiStyle::Rounded, UiStyle::PanelEdge, true)
        .fillCenter = !hidden;
    Image(panel, "Body", {0.0f, 0.0f}, size, UiStyle::Rounded, color);
    return panel;
}

engine::UiText& LevelUiFactory::Text(engine::GameObject& parent, const std::string& name,
                                     glm::vec2 pos, glm::vec2 size, float fontSize, glm::vec4 color,
                                     engine::TextAlign align) {
    auto& label = Child(parent, name, pos, size).AddComponent<engine::UiText>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    return label;
}

std::pair<engine::UiText*, engine::UiText*> LevelUiFactory::Shadowed(engine::GameObject& parent,
                                                                     const std::string& name,
                                                                     glm::vec2 pos, glm::vec2 size,
                                                                     float fontSize,
                                                                     glm::vec4 color) {
    engine::UiText& back =
        Text(parent, name + "Back", pos + kShadowOffset, size, fontSize, UiStyle::Shadow);
    engine::UiText& front = Text(parent, name, pos, size, fontSize, color);
    return {&back, &front};
}

engine::UiImage& LevelUiFactory::Plate(engine::GameObject& object, const std::string& sprite,
                                       glm::vec4 color, std::function<void()> onClick) {
    const glm::vec2 size = object.GetComponent<engine::UiRect>()->size;
    Image(object, "Shade", kShadowOffset, size, sprite, UiStyle::Shadow);
    engine::UiImage& plate = Image(object, "Plate", {0.0f, 0.0f}, size, sprite, color, true);
    plate.gameObject().AddComponent<engine::UiButton>().onClick = std::move(onClick);
    return plate;
}

ImageButtonUI& LevelUiFactory::Button(engine::GameObject& parent, const std::string& name,
                                      glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                                      const Caption& caption, std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, size);
    Plate(object, UiStyle::Raised, color, std::move(onClick));
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = ImageButtonUI::TextSprite(caption.en);
    picture.SpriteRu = ImageButtonUI::TextSprite(caption.ru);
    picture.Img = &Image(object, "Caption", glm::vec2(kCaptionMargin), size - 2.0f * kCaptionMargin,
                         picture.SpriteEn, UiStyle::Light);
    picture.Img->preserveAspect = true;
    return picture;
}

ImageButtonUI& LevelUiFactory::IconButton(engine::GameObject& parent, const std::string& name,
                                          glm::vec2 pos, float size, glm::vec4 color,
                                          const std::string& icon, std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, glm::vec2(size));
    Plate(object, UiStyle::Circle, color, std::move(onClick));
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = picture.SpriteRu = icon;
    picture.Img = &Image(object, "Icon", glm::vec2(size * 0.2f), glm::vec2(size * 0.6f), icon,
                         UiStyle::Light);
    picture.Img->preserveAspect = true;
    return picture;
}

ImageButtonUI& LevelUiFactory::Notice(engine::GameObject& parent, const std::string& name,
                                      glm::vec2 pos, glm::vec2 size, const Caption& caption,
                                      std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, size);
    engine::UiImage& plaque = Image(object, "Plaque", {0.0f, 0.0f}, size, UiStyle::Rounded,
                                    UiStyle::Plaque, onClick != nullptr);
    if (onClick) {
        plaque.gameObject().AddComponent<engine::UiButton>().onClick = std::move(onClick);
    }
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = ImageButtonUI::TextSprite(caption.en);
    picture.SpriteRu = ImageButtonUI::TextSprite(caption.ru);
    picture.Img = &Image(object, "Caption", glm::vec2(kCaptionMargin), size - 2.0f * kCaptionMargin,
                         picture.SpriteEn, UiStyle::Gold);
    picture.Img->preserveAspect = true;
    object.SetActive(false);
    return picture;
}

ToggleImageButtonUI& LevelUiFactory::Check(engine::GameObject& parent, const std::string& name,
                                           glm::vec2 pos, float size,
                                           std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, glm::vec2(size));
    Plate(object, UiStyle::Raised, UiStyle::Light, std::move(onClick));
    auto& toggle = object.AddComponent<ToggleImageButtonUI>();
    toggle.SpriteToggleOnEn = toggle.SpriteToggleOnRu = UiStyle::CheckOn;
    toggle.SpriteToggleOffEn = toggle.SpriteToggleOffRu = UiStyle::CheckOff;
    toggle.Img =
        &Image(object, "Mark", glm::vec2(10.0f), glm::vec2(size - 20.0f), {}, UiStyle::Accent);
    return toggle;
}

SubstrateUI& LevelUiFactory::Backdrop(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject& object =
        Child(canvas, name, {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize);
    auto& image = object.AddComponent<engine::UiImage>();
    image.raycastTarget = true;  // taps stop here instead of reaching the HUD below
    image.color = glm::vec4(glm::vec3(UiStyle::Backdrop), 0.0f);
    auto& backdrop = object.AddComponent<SubstrateUI>();
    backdrop.Img = &image;
    backdrop.Color = UiStyle::Backdrop;
    object.SetActive(false);
    return backdrop;
}

engine::Animator& LevelUiFactory::Animate(engine::GameObject& object,
                                          std::shared_ptr<const engine::AnimatorController> states,
                                          std::map<std::string, UiMotionUI::Motion> motions,
                                          engine::UiImage* swapped) {
    auto& anim = object.AddComponent<engine::Animator>();
    anim.SetController(std::move(states));
    auto& motion = object.AddComponent<UiMotionUI>();
    motion.Anim = &anim;
    motion.Img = swapped;
    motion.Motions = std::move(motions);
    return anim;
}
