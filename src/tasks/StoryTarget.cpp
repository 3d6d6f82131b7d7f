/*
 * Asks the scene's quest script for the next story step and pairs it with its task point in the
 * script's current world.
 */
#include "tasks/StoryTarget.h"

#include "engine/core/Scene.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"

std::optional<StoryTarget> StoryTarget::In(engine::Scene& scene) {
    const auto* script = scene.FindObjectOfType<TaskController>();
    const std::optional<StoryStep> step =
        script != nullptr ? script->NextStoryStep() : std::nullopt;
    if (!step) {
        return std::nullopt;
    }
    const TaskDotLogic* dot = script->Flow().GetTaskDot(script->WorldNum(), step->task);
    // A missing or inactive point still yields a target, with the step but a null dot.
    return StoryTarget{*step, dot != nullptr && dot->Active() ? dot : nullptr};
}
