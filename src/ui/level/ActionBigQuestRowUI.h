// One row of the quest log: the title of the big quest it holds and, for an open quest, a
// hint where to go next (the story's next step when it serves this quest); hidden when empty.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UiText;
}
class ILevelActions;

class ActionBigQuestRowUI : public engine::Component {
public:
    engine::UiText* TitleTxt = nullptr;
    // May be absent (the completed row has none).
    engine::UiText* HintTxt = nullptr;

    void SetController(ILevelActions* controller) { _controller = controller; }
    void ShowRow(std::int16_t questNum);
    void HideRow();
    // Empties the row and returns true when it holds `questNum`.
    bool HideRowIfQuest(std::int16_t questNum);
    bool IsEmptyRow() const { return _currentQuestNum < 0; }
    std::int16_t GetQuestNum() const { return _currentQuestNum; }

private:
    std::string HintFor(std::int16_t questNum) const;

    std::int16_t _currentQuestNum = -1;
    ILevelActions* _controller = nullptr;
};
