// The inventory window: the items of the hero being played laid into a fixed grid of cells,
// rebuilt every time it opens, over the dark backdrop.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <string>
#include <vector>

#include "framework/scene/IRequiredRefs.h"
#include "state/HeroTypes.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class ActionInventoryItemCellUI;
class ILevelActions;
class TaskController;

class ActionInventoryPlaceUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    engine::GameObject* CellItemPlacer = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(ILevelActions* controller);
    // The title in the current language.
    void Relabel();
    void InitInventOfHero(HeroTypes heroType);
    void ClearTable();
    void PlaceItemInCell(int cellIndex, const std::string& picSprite, const std::string& title);

    int TotalCells() const { return _totalCells; }
    ActionInventoryItemCellUI* Cell(int index) const;

private:
    std::vector<ActionInventoryItemCellUI*> _cellItemList;
    int _totalCells = 0;
    ILevelActions* _controller = nullptr;
    TaskController* _taskController = nullptr;
};
