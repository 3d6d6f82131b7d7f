/*
 * Points an arrow from the hero to the story's next target. Update first checks that the pointer
 * may show, then searches for the target at intervals, and finally turns and places the arrow from
 * the two ground positions. Losing the target or the right to show goes through Hide, which clears
 * the target and the search timer together.
 */
#include "ui/level/TaskPointerUI.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "framework/helpers/DisplayHelper.h"
#include "level/HeroMan.h"
#include "level/ILevelActions.h"
#include "state/ComfortSettings.h"
#include "tasks/StoryTarget.h"
#include "tasks/TaskDotLogic.h"

namespace {

// Drops the height, so the result's y holds the world's z.
glm::vec2 Ground(const engine::Transform& transform) {
    const glm::vec3 p = transform.position();
    return {p.x, p.z};
}

// The arrow of eight for a direction on screen (x right, y up), counter-clockwise from right.
const std::string& ArrowFor(glm::vec2 screen) {
    static const std::array<std::string, 8> kArrows{"text:→", "text:↗", "text:↑", "text:↖",
                                                    "text:←", "text:↙", "text:↓", "text:↘"};
    const float turns = std::atan2(screen.y, screen.x) / (2.0f * 3.14159265f);
    // Rounds to the nearest eighth of a turn, so each arrow covers 45 degrees centred on its
    // direction.
    const int octant = static_cast<int>(std::lround(turns * 8.0f));
    // The remainder of a negative number is negative in C++, hence the added 8: straight down
    // gives -2, then 6, the down arrow.
    return kArrows[static_cast<std::size_t>((octant % 8 + 8) % 8)];
}

}  // namespace

void TaskPointerUI::Hide() {
    _target = nullptr;
    _untilSearch = 0.0f;  // shown again, it looks at once
    Arrow->gameObject().SetActive(false);
}

void TaskPointerUI::Search() {
    const std::optional<StoryTarget> target = StoryTarget::In(gameObject().scene());
    _target = target ? target->dot : nullptr;
}

void TaskPointerUI::Update() {
    if (!ComfortSettings::TaskPointer() || Level->IsGameNotUpdating() || Level->Hero() == nullptr) {
        Hide();
        return;
    }
    _untilSearch -= engine::Time::deltaTime();
    if (_untilSearch <= 0.0f) {
        _untilSearch = kSearchInterval;
        Search();
    }
    if (_target == nullptr) {
        Hide();
        return;
    }
    const glm::vec2 step = Ground(_target->transform()) - Ground(Level->Hero()->transform());
    // This return also keeps a zero-length step away from normalize below, which would divide by
    // zero.
    if (glm::length(step) < kArrivedDistance) {
        Arrow->gameObject().SetActive(false);
        return;
    }
    // Up on screen is -x on the ground and right is +z.
    const glm::vec2 screen = glm::normalize(glm::vec2(step.y, -step.x));
    Arrow->sprite = ArrowFor(screen);
    auto* rect = Arrow->gameObject().GetComponent<engine::UiRect>();
    const glm::vec2 centre = DisplayHelper::WorkingScreenSize * 0.5f;
    // Screen y is flipped because positions in the rectangle grow downwards, and half the size is
    // taken off to centre the arrow on the point.
    rect->position = centre + glm::vec2(screen.x, -screen.y) * kRadius - rect->size * 0.5f;
    Arrow->gameObject().SetActive(true);
}
