// Where the story's next step leads: the one answer the quest log's hint, the HUD's pointer
// and the town map all give, so they never name different places.
#pragma once

#include <optional>

#include "tasks/StoryStep.h"

namespace engine {
class Scene;
}
class TaskDotLogic;

struct StoryTarget {
    StoryStep step;
    // The step's task point while it is open, else null (nowhere to point yet).
    const TaskDotLogic* dot = nullptr;

    // The target in `scene`'s quest script; none without a script or a next step.
    static std::optional<StoryTarget> In(engine::Scene& scene);
};
