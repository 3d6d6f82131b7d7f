// One cell of the inventory grid: the item's picture (hidden while the cell is empty) and
// its title.
// Its scene references are all required (ListRequiredRefs).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class ActionInventoryItemCellUI : public engine::Component, public IRequiredRefs {
public:
    engine::UiImage* PicImg = nullptr;
    engine::UiText* Title = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void SetImage(const std::string& picSprite, const std::string& title);
    void ClearImage();
};
