// The game's pictures by name, drawn by our code: buttons, HUD icons, items, speech bubbles,
// portraits and the story's comic pages. Names none of them fits are left to the registry's
// fallback.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"

namespace art {

using engine::Sprite;

class SpriteLibrary {
public:
    // "story:<page>" is an episode's comic page.
    static constexpr const char* kStoryPrefix = "story:";
    // "item:<n>" is the picture of the world's inventory item n (ItemPicture).
    static constexpr const char* kItemPrefix = "item:";

    // The button, portrait or icon whose keyword `name` holds (case-insensitive); nullopt when
    // it holds none.
    static std::optional<Sprite> Make(const std::string& name);
    // The comic page a "story:<page>" name stands for; nullopt for any other name or page.
    static std::optional<Sprite> MakeStoryPage(const std::string& name);
};

}  // namespace art
