// The game's pictures, each under the exact name the game asks for, drawn by our code: buttons,
// HUD icons, items, speech bubbles, portraits and the story's comic pages. A name not listed
// here is none of them: the registry reports it and draws its fallback.
#pragma once

namespace engine {
class AssetRegistry;
}

namespace art {

class SpriteLibrary {
public:
    // "story:<page>" is an episode's comic page.
    static constexpr const char* kStoryPrefix = "story:";
    // "item:<n>" is the picture of the world's inventory item n (ItemPicture), for a plain
    // number n of up to three digits.
    static constexpr const char* kItemPrefix = "item:";

    // Adds every picture: the fixed ones, each face and comic page by its name, and the items.
    static void AddTo(engine::AssetRegistry& assets);
};

}  // namespace art
