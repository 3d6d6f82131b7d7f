/*
 * Fills the friend card from a fixed table of texts and from the portrait sprite names held in the
 * panel's fields. InitFriend clears the portrait, checks the number, then uses one zero-based
 * index for both texts and portrait, so the two lists must keep the same order. The language is
 * chosen when InitFriend runs, so the card has to be filled again to follow a later change.
 */
#include "scenes/PanelFriendUI.h"

#include <array>

#include "engine/core/UiImage.h"
#include "framework/scene/RequiredRefs.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

namespace {

struct FriendCard {
    const char* nameEn;
    const char* descEn;
    const char* nameRu;
    const char* descRu;
};

// Ordered by friend number, entry 0 being friend 1. The count of 5 is repeated in InitFriend's
// range check and portrait list, so a sixth friend means changing all three.
const std::array<FriendCard, 5> kFriends{{
    {"Poppik",
     "A very loyal friend and a lover of honey. Always helps in hard times... if he isn't busy "
     "eating.",
     "Медвежатка",
     "Очень преданный друг и любитель мёда. Всегда поможет в трудную минуту... если не будет занят "
     "едой."},
    {"Cockock",
     "He thinks everyone is his best friend. He is always glad to come and join the fun... if he "
     "doesn't get lost.",
     "Цыплятка",
     "Считает всех своими лучшими друзьями. С радостью придет и поддержит компанию... если не "
     "заблудится."},
    {"Jumpuk",
     "Very timid, but a kind friend. He likes to help everyone around... if he isn't scared.",
     "Зайчишка",
     "Очень трусливый, но добрый друг. Любит помогать всем вокруг... если не испугается."},
    {"Earlik",
     "A big and kind friend. He is very naive and simple, which is why he keeps getting into "
     "trouble.",
     "Хоботков",
     "Большой и добрый друг. Очень наивный и простой, из-за чего постоянно попадает в передряги."},
    {"Catik", "A freedom-loving cat. He loves his friends' attention, but never shows his own.",
     "Рыжик", "Свободолюбивый кот. Любит внимание друзей. Но свое к ним не показывает."},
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
    // Cleared first, so the early return below can't leave the previous friend's portrait on the
    // card.
    SetPortrait({});
    if (friendNum < 1 || friendNum > 5) {
        SetLabels(TitleBackText, TitleText, "Друг");
        SetLabel(DescText, "");
        return;
    }
    const std::array<const std::string*, 5> portraits{
        &SpriteFriend1, &SpriteFriend2, &SpriteFriend3, &SpriteFriend4, &SpriteFriend5};
    // Friend 3 reads entry 2 here and SpriteFriend3 below; the range check above keeps the index
    // within 0 to 4.
    const FriendCard& card = kFriends[friendNum - 1];
    SetPortrait(*portraits[friendNum - 1]);
    SetLabels(TitleBackText, TitleText, RuvaLife::GetString(card.nameEn, card.nameRu));
    SetLabel(DescText, RuvaLife::GetString(card.descEn, card.descRu));
}
