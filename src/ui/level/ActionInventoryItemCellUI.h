// One cell of the inventory grid: the item's picture (hidden while the cell is empty) and
// its title.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class ActionInventoryItemCellUI : public engine::Component {
public:
    engine::UiImage* PicImg = nullptr;
    engine::UiText* Title = nullptr;

    void SetImage(const std::string& picSprite, const std::string& title);
    void ClearImage();
};
