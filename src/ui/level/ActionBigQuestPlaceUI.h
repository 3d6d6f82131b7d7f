// The quest-log window: the last completed big quest and up to five open ones, packed
// towards the top, over the dark backdrop.
// Its own scene references are all required (ListRequiredRefs); the backdrop may be absent.
#pragma once

#include <array>
#include <cstdint>

#include "framework/scene/IRequiredRefs.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ActionBigQuestRowUI;
class ILevelActions;

class ActionBigQuestPlaceUI : public ModalPanelUI, public IRequiredRefs {
public:
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    ActionBigQuestRowUI* RowCompleted1 = nullptr;
    ActionBigQuestRowUI* RowActive1 = nullptr;
    ActionBigQuestRowUI* RowActive2 = nullptr;
    ActionBigQuestRowUI* RowActive3 = nullptr;
    ActionBigQuestRowUI* RowActive4 = nullptr;
    ActionBigQuestRowUI* RowActive5 = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void Init(ILevelActions* controller);
    // The title and every shown row written again in the current language.
    void Relabel();
    void ShowCompletedQuest(std::int16_t questNum);
    void ShowActiveQuest(std::int16_t questNum);
    void SortActiveRows();
    // The first empty open-quest row from the top, or null when all five are taken.
    ActionBigQuestRowUI* GetEmptyActiveRow() const;

private:
    std::array<ActionBigQuestRowUI*, 5> ActiveRows() const;

    ILevelActions* _controller = nullptr;
};
