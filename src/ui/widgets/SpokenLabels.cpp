/*
 * Works out what to say for a button by looking at two objects, the button's own and its parent,
 * because UiFactory puts the UiButton on a plate while the caption or switch component sits on the
 * plate's parent. Of tries a given name, then the picture, then any text; On adds the state of
 * switches whose picture has no words. Naming hands these functions to the engine.
 */
#include "ui/widgets/SpokenLabels.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

// Sprites that begin with this are captions: the words to draw follow the prefix.
constexpr std::string_view kTextSprite = "text:";

// The icons of the round buttons, by picture, and the texts that say what they do.
constexpr std::array<std::pair<std::string_view, const char*>, 9> kIcons{{
    {"hud-controls", "spoken.controls"},
    {"hud-pause", "spoken.pause"},
    {"hud-inventory", "spoken.inventory"},
    {"hud-quest-book", "spoken.quests"},
    {"hud-town-map", "spoken.town_map"},
    {"hud-hero-change", "spoken.change_hero"},
    {"task-check", "spoken.do_task"},
    {"text:…", "spoken.talk"},
    {"ui-close", "spoken.close"},
}};

// The button's own object and the root it belongs to (a raised button's plate sits in it).
std::array<const engine::GameObject*, 2> OwnAndRoot(const engine::UiButton& button) {
    // A button at the top of the scene has no parent; the second entry is then null and callers
    // must check it.
    const engine::Transform* parent = button.transform().parent();
    return {&button.gameObject(), parent != nullptr ? &parent->gameObject() : nullptr};
}

// Null when the object has neither kind of button component, even if it carries an image of its
// own.
const engine::UiImage* ShownPicture(const engine::GameObject& object) {
    if (const auto* picture = object.GetComponent<ImageButtonUI>()) {
        return picture->Img != nullptr ? picture->Img : object.GetComponent<engine::UiImage>();
    }
    if (const auto* toggle = object.GetComponent<ToggleImageButtonUI>()) {
        return toggle->Img != nullptr ? toggle->Img : object.GetComponent<engine::UiImage>();
    }
    return nullptr;
}

// What a caption's or icon's picture says; empty for a picture without words.
std::string SaidBy(const std::string& sprite) {
    // The icons are matched before the prefix is looked at, because "text:…" is both: it has to be
    // read as "spoken.talk", not as three dots.
    for (const auto& [icon, key] : kIcons) {
        if (sprite == icon) {
            return RuvaLife::Text(key);
        }
    }
    // "text:Back" gives "Back", the five characters of the prefix being cut off.
    return sprite.starts_with(kTextSprite) ? sprite.substr(kTextSprite.size()) : std::string();
}

std::string FirstText(const engine::GameObject& object) {
    for (const engine::UiText* text : object.GetComponentsInChildren<engine::UiText>()) {
        if (!text->text.empty()) {
            return text->text;
        }
    }
    return {};
}

}  // namespace

std::string SpokenLabels::Of(const engine::UiButton& button) {
    const auto objects = OwnAndRoot(button);
    for (const engine::GameObject* object : objects) {
        // A given name ends the search even if it is empty, and one on the button's own object
        // comes before one on its parent.
        if (const auto* spoken = object ? object->GetComponent<SpokenNameUI>() : nullptr) {
            return RuvaLife::Language() == GameLanguages::Russian ? spoken->Name.ru
                                                                  : spoken->Name.en;
        }
    }
    for (const engine::GameObject* object : objects) {
        const engine::UiImage* picture = object ? ShownPicture(*object) : nullptr;
        // A picture without words does not end the search; the parent's picture and then the texts
        // still get their turn.
        if (picture != nullptr && !SaidBy(picture->sprite).empty()) {
            return SaidBy(picture->sprite);
        }
    }
    // Searching from the parent also finds a label that lies beside the plate rather than under
    // it.
    const engine::GameObject* holder = objects[1] != nullptr ? objects[1] : objects[0];
    return FirstText(*holder);
}

std::optional<bool> SpokenLabels::On(const engine::UiButton& button) {
    for (const engine::GameObject* object : OwnAndRoot(button)) {
        const auto* toggle = object ? object->GetComponent<ToggleImageButtonUI>() : nullptr;
        const engine::UiImage* picture = object ? ShownPicture(*object) : nullptr;
        // A switch with a worded caption gives no state here, since its caption already changes
        // with the state and it would be told twice.
        if (toggle != nullptr && picture != nullptr && SaidBy(picture->sprite).empty()) {
            return toggle->IsOn();
        }
    }
    return std::nullopt;
}

std::string SpokenLabels::LanguageTag() {
    return RuvaLife::Language() == GameLanguages::Russian ? "ru" : "en";
}

engine::AccessibleUi::Naming SpokenLabels::Naming() {
    // The functions are static, so plain pointers do and no SpokenLabels object has to exist.
    return {&SpokenLabels::Of, &SpokenLabels::LanguageTag, &SpokenLabels::On};
}
