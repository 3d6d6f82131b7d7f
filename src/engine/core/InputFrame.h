// What the player did during one frame: the unit backends produce, recordings store and
// replays feed back, so a replayed run sees exactly the same input.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

struct InputFrame {
    std::vector<KeyCode> pressed;   // went down this frame
    std::vector<KeyCode> released;  // went up this frame
    bool pointerHeld = false;       // primary pointer (mouse button 0 or first finger)
    glm::vec2 pointerPosition{0.0f};
    float wheel = 0.0f;  // mouse wheel steps this frame, away from the player positive
    std::vector<Touch> touches;

    bool operator==(const InputFrame&) const = default;
};

void to_json(nlohmann::json& out, const InputFrame& frame);
// Throws nlohmann::json::exception on a malformed entry.
void from_json(const nlohmann::json& in, InputFrame& frame);

}  // namespace engine
