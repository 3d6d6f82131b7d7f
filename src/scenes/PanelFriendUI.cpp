/*
 * Fills one reusable card with a friend's portrait, name and description. InitFriend picks the
 * text keys and the sprite by the same number, and the texts are looked up at each call, so they
 * follow the current language.
 */
#include "scenes/PanelFriendUI.h"

#include <array>

#include "engine/core/UiImage.h"
#include "framework/scene/RequiredRefs.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

namespace {

// The keys of a friend's name and description among the texts.
struct FriendCard {
    const char* name;
    const char* desc;
};

// The order is the friend number and must match the order of SpriteFriend1 to SpriteFriend5.
const std::array<FriendCard, 5> kFriends{{
    {"friends.poppik_name", "friends.poppik_desc"},
    {"friends.cockock_name", "friends.cockock_desc"},
    {"friends.jumpuk_name", "friends.jumpuk_desc"},
    {"friends.earlik_name", "friends.earlik_desc"},
    {"friends.catik_name", "friends.catik_desc"},
}};

}  // namespace

void PanelFriendUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackText, "TitleBackText")
        .Need(TitleText, "TitleText")
        .Need(DescText, "DescText")
        .Need(PhotoImg, "PhotoImg");
}

void PanelFriendUI::SetPortrait(const std::string& sprite) {
    PhotoImg->sprite = sprite;
    // Without a portrait the frame stays empty rather than showing a blank square.
    PhotoImg->SetEnabled(!sprite.empty());
}

void PanelFriendUI::InitFriend(int friendNum) {
    // Clears the last portrait first, so a number out of range cannot leave it beside the nameless
    // title.
    SetPortrait({});
    if (friendNum < 1 || friendNum > 5) {
        SetLabels(TitleBackText, TitleText, RuvaLife::Text("friends.none"));
        SetLabel(DescText, "");
        return;
    }
    const std::array<const std::string*, 5> portraits{
        &SpriteFriend1, &SpriteFriend2, &SpriteFriend3, &SpriteFriend4, &SpriteFriend5};
    // Numbers start at 1 and the arrays at 0: friend 1 reads entry 0, friend 5 entry 4. The range
    // test above keeps the index valid.
    const FriendCard& card = kFriends[friendNum - 1];
    SetPortrait(*portraits[friendNum - 1]);
    SetLabels(TitleBackText, TitleText, RuvaLife::Text(card.name));
    SetLabel(DescText, RuvaLife::Text(card.desc));
}
