// One row of the quest log: the text of the big quest it holds, or hidden when empty.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class UiText;
}
class LevelContoller;

class ActionBigQuestRowUI : public engine::Component {
public:
    engine::UiText* TitleTxt = nullptr;

    void SetController(LevelContoller* controller) { _controller = controller; }
    void ShowRow(std::int16_t questNum);
    void HideRow();
    // Empties the row and returns true when it holds `questNum`.
    bool HideRowIfQuest(std::int16_t questNum);
    bool IsEmptyRow() const { return _currentQuestNum < 0; }
    std::int16_t GetQuestNum() const { return _currentQuestNum; }

private:
    std::int16_t _currentQuestNum = -1;
    LevelContoller* _controller = nullptr;
};
