// The maze builder's numbering: a label over every numbered piece (checkpoints, pads,
// thorns, buttons, doors) showing its number, kept over the piece as the view moves and
// shown for the pieces under the cursor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class MazeNumbering : public engine::Component {
public:
    // The camera the level is seen through.
    engine::Camera* Eye = nullptr;
    // Only the labels of pieces this near `Focus` (the cursor) show, so they never crowd
    // each other; a negative reach shows them all.
    glm::vec2 Focus{0.0f};
    float Reach = -1.0f;

    // Puts a label over `anchor`, made from its name.
    void Add(engine::GameObject& anchor);
    // "StopPoint_12" is shown as "S12", "BtnJumper_3" as "BJ3"; other names as they are.
    static std::string LabelOf(const std::string& name);
    // A world point in interface units on the screen (origin top-left) as `eye` shows it; none
    // when it lies behind the camera or off the screen.
    static std::optional<glm::vec2> ToWorking(const engine::Camera& eye, const glm::vec3& world);

    // The ground point (y = 0) seen at `canvas` (interface units, origin top-left) through
    // `eye`; none when that ray never meets the ground ahead.
    static std::optional<glm::vec2> ToGround(const engine::Camera& eye, glm::vec2 canvas);

    void LateUpdate() override;

private:
    struct Label {
        engine::GameObject* anchor;
        engine::GameObject* text;
    };
    std::vector<Label> _labels;
};
