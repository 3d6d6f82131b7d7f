// The subtle pointer of the HUD: a small arrow beside the hero pointing towards the task point
// of the step that moves the story on (the one the quest log's hint names), so a player who
// lost the thread sees where to go. It hides while the round stands still, when the hero
// stands at the point, when that point is not open and when the player turned it off.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine
class ILevelActions;
class TaskDotLogic;

class TaskPointerUI : public engine::Component {
public:
    // Seconds between looks at the story's next point; the arrow turns every frame.
    static constexpr float kSearchInterval = 0.25f;
    // Closer than this (ground units) the hero is there and the arrow hides.
    static constexpr float kArrivedDistance = 3.0f;
    // How far from the screen's centre the arrow stands, in working units.
    static constexpr float kRadius = 190.0f;

    // All required.
    ILevelActions* Level = nullptr;
    engine::UiImage* Arrow = nullptr;

    // The point the arrow shows, or null while it is hidden.
    const TaskDotLogic* Target() const { return _target; }

    void Update() override;

private:
    void Search();
    void Hide();

    const TaskDotLogic* _target = nullptr;
    float _untilSearch = 0.0f;
};
