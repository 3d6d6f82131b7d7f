/*
 * Builds small widget trees: each builder makes or takes a game object, adds the images and
 * components it needs, and links them by plain pointers. IconButton and Notice give back the
 * ImageButtonUI that holds both languages' picture names, while Animate gives back the animator so
 * that the caller can drive it. Callbacks, state tables and motion maps are moved in, so the
 * widgets keep them.
 */
#include "ui/level/LevelUiFactory.h"

#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiImage.h"
#include "ui/widgets/ImageButtonUI.h"

// The icon takes the middle 60% of the plate: at size 100 it is 60 wide and starts at 20, leaving
// 20 on every side.
ImageButtonUI& LevelUiFactory::IconButton(engine::GameObject& parent, const std::string& name,
                                          glm::vec2 pos, float size, glm::vec4 color,
                                          const std::string& icon, std::function<void()> onClick) {
    engine::GameObject& object = Child(parent, name, pos, glm::vec2(size));
    Plate(object, UiStyle::Circle, color, std::move(onClick));
    auto& picture = object.AddComponent<ImageButtonUI>();
    // Both languages get the same name, so the icon stays the same whichever one is picked.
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
    // The callback is tested before it is moved from, here and for the plaque above; after the
    // move its content can't be relied on.
    if (onClick) {
        plaque.gameObject().AddComponent<engine::UiButton>().onClick = std::move(onClick);
    }
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = ImageButtonUI::TextSprite(caption.en);
    picture.SpriteRu = ImageButtonUI::TextSprite(caption.ru);
    picture.Img = &CaptionImage(object, picture.SpriteEn, UiStyle::Gold);
    // A notice starts hidden, and whoever shows it must activate the object.
    object.SetActive(false);
    return picture;
}

engine::Animator& LevelUiFactory::Animate(engine::GameObject& object,
                                          std::shared_ptr<const engine::AnimatorController> states,
                                          std::map<std::string, UiMotionUI::Motion> motions,
                                          engine::UiImage* swapped) {
    auto& anim = object.AddComponent<engine::Animator>();
    anim.SetController(std::move(states));
    auto& motion = object.AddComponent<UiMotionUI>();
    motion.Anim = &anim;
    // May be null, when no motion needs to swap a picture.
    motion.Img = swapped;
    motion.Motions = std::move(motions);
    return anim;
}
