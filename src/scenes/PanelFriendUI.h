// The world map's friend card: the portrait, name and description of one of the five friends.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <string>

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class PanelFriendUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* DescText = nullptr;
    engine::UiImage* PhotoImg = nullptr;
    std::string SpriteFriend1;
    std::string SpriteFriend2;
    std::string SpriteFriend3;
    std::string SpriteFriend4;
    std::string SpriteFriend5;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Friends 1 to 5; any other number shows a nameless card without portrait.
    void InitFriend(int friendNum);

private:
    void SetPortrait(const std::string& sprite);
};
