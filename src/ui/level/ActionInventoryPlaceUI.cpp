/*
 * Fills a grid of cells found in the scene with one hero's items. Init comes first: it gathers the
 * cells under CellItemPlacer and takes the task controller, without which InitInventOfHero only
 * clears the grid. Items are then placed in their stored order without gaps.
 */
#include "ui/level/ActionInventoryPlaceUI.h"

#include "engine/core/GameObject.h"
#include "framework/scene/RequiredRefs.h"
#include "level/ILevelActions.h"
#include "state/RuvaLife.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionInventoryItemCellUI.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/widgets/UiLabels.h"

void ActionInventoryPlaceUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackTxt, "TitleBackTxt")
        .Need(TitleTxt, "TitleTxt")
        .Need(CellItemPlacer, "CellItemPlacer");
}

void ActionInventoryPlaceUI::Init(ILevelActions* controller) {
    _controller = controller;
    // The cast gives null when the level's task controller is of another type, the same result as
    // having no level controller.
    _taskController = controller != nullptr
                          ? dynamic_cast<TaskController*>(controller->GetTaskController())
                          : nullptr;
    Relabel();
    // Emptied first so that a second Init does not list the same cells twice.
    _cellItemList.clear();
    for (engine::Transform* child : CellItemPlacer->transform().children()) {
        if (auto* cell = child->gameObject().GetComponent<ActionInventoryItemCellUI>()) {
            _cellItemList.push_back(cell);
        }
    }
    _totalCells = static_cast<int>(_cellItemList.size());
}

void ActionInventoryPlaceUI::Relabel() {
    SetLabels(TitleBackTxt, TitleTxt, LevelUiTexts::InventoryTitle());
}

ActionInventoryItemCellUI* ActionInventoryPlaceUI::Cell(int index) const {
    // An index outside the grid gives null, which PlaceItemInCell takes as nothing to do.
    return index >= 0 && index < _totalCells ? _cellItemList[static_cast<std::size_t>(index)]
                                             : nullptr;
}

void ActionInventoryPlaceUI::InitInventOfHero(HeroTypes heroType) {
    // Clearing comes before the early returns, so a hero without an inventory gets an empty grid
    // and not the previous hero's items.
    ClearTable();
    if (_taskController == nullptr) {
        return;
    }
    const auto* items = RuvaLife::UserState().GetInventory(_taskController->WorldNum(), heroType);
    if (items == nullptr) {
        return;
    }
    int cell = 0;
    for (const UserStateData::HeroInventoryItem& item : *items) {
        // A skipped entry uses up no cell: item indexes 3, -1, 5 put items 3 and 5 into cells 0
        // and 1.
        if (item.WorldNum < 0 || item.ItemIndex < 0) {
            continue;
        }
        if (cell >= _totalCells) {
            break;
        }
        PlaceItemInCell(cell++, _taskController->GetInventoryItemPic(item.ItemIndex),
                        _taskController->GetInventoryItemTitle(item.ItemIndex));
    }
}

void ActionInventoryPlaceUI::ClearTable() {
    for (ActionInventoryItemCellUI* cell : _cellItemList) {
        cell->ClearImage();
    }
}

void ActionInventoryPlaceUI::PlaceItemInCell(int cellIndex, const std::string& picSprite,
                                             const std::string& title) {
    if (ActionInventoryItemCellUI* cell = Cell(cellIndex)) {
        cell->SetImage(picSprite, title);
    }
}
