/*
 * Pairs each numbered piece with a screen label and moves the labels after the pieces every frame.
 * Add creates a label hidden; LateUpdate drops the pairs whose piece is gone, then projects the
 * others to the screen and shows or hides them. Projection and its inverse share one lens matrix,
 * so a ground point picked from the screen agrees with where labels are drawn.
 */
#include "tools/MazeNumbering.h"

#include <algorithm>
#include <cctype>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"

namespace {

constexpr float kLabelHeight = 26.0f;
// Labels sit at the upper-left corner of their cell, clear of the piece's own marks.
const glm::vec2 kCorner{-0.8f, -0.8f};

}  // namespace

void MazeNumbering::Add(engine::GameObject& anchor) {
    engine::GameObject& label = scene().CreateObject("Label " + anchor.name(), &transform());
    const std::string shown = LabelOf(anchor.name());
    // The width is estimated from the character count: "S12" gives 3 * 12 + 14 = 50 units.
    label.AddComponent<engine::UiRect>().size = {12.0f * static_cast<float>(shown.size()) + 14.0f,
                                                 kLabelHeight};
    auto& back = label.AddComponent<engine::UiImage>();
    back.color = {0.05f, 0.05f, 0.12f, 0.7f};
    back.raycastTarget = false;
    auto& text = label.AddComponent<engine::UiText>();
    text.text = shown;
    text.fontSize = 20.0f;
    text.wrap = false;
    // Stays hidden until LateUpdate has found a position for it.
    label.SetActive(false);
    _labels.push_back({&anchor, &label});
}

std::string MazeNumbering::LabelOf(const std::string& name) {
    static const std::pair<const char*, const char*> kShort[] = {
        {"StopPoint_", "S"}, {"Jumper_", "J"},     {"Thorns_", "T"},
        {"BtnDoor_", "B"},   {"BtnJumper_", "BJ"}, {"Door_", "D"},
    };
    for (const auto& [prefix, shortName] : kShort) {
        const std::string p(prefix);
        const std::string rest = name.size() > p.size() ? name.substr(p.size()) : std::string();
        // The prefix must stand at the very start, so "BtnDoor_3" does not match "Door_". What
        // follows must be digits alone: "Door_2b" keeps its full name.
        if (name.rfind(p, 0) == 0 && !rest.empty() &&
            std::all_of(rest.begin(), rest.end(),
                        [](unsigned char c) { return std::isdigit(c); })) {
            return shortName + rest;
        }
    }
    return name;
}

namespace {

// World to clip space as the renderer draws the screen through `eye`.
glm::mat4 Lens(const engine::Camera& eye) {
    const engine::Transform& t = eye.transform();
    // The camera's pose takes camera space to world space, so its inverse below is the view
    // matrix.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const glm::vec2 screen = engine::ScreenLayout::extent();
    const float aspect = screen.x / screen.y;
    // This projection gives depths from -1 to 1, which ToGround relies on for its near and far
    // points. The lower limits keep the near plane above zero and the far plane beyond it.
    const glm::mat4 projection = glm::perspectiveLH_NO(
        glm::radians(engine::ScreenLayout::VerticalFieldOfView(eye.fieldOfView, aspect)), aspect,
        std::max(eye.nearClip, 0.01f), std::max(eye.farClip, eye.nearClip + 0.1f));
    return projection * glm::inverse(pose);
}

}  // namespace

std::optional<glm::vec2> MazeNumbering::ToGround(const engine::Camera& eye, glm::vec2 canvas) {
    const glm::vec2 screen = engine::ScreenLayout::extent();
    // Canvas y grows downwards and clip y upwards, hence the flip; the middle of the screen
    // becomes (0, 0).
    const glm::vec2 ndc{canvas.x / screen.x * 2.0f - 1.0f, 1.0f - canvas.y / screen.y * 2.0f};
    const glm::mat4 back = glm::inverse(Lens(eye));
    const glm::vec4 nearPoint = back * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = back * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 way = glm::vec3(farPoint) / farPoint.w - from;
    // Rejects a ray parallel to the ground, which would divide by almost zero, and one that meets
    // the ground behind its start.
    if (std::abs(way.y) < 1.0e-6f || -from.y / way.y < 0.0f) {
        return std::nullopt;
    }
    // Solves for y = 0 along the ray: from height 10 with way.y = -20 the factor is 0.5. It may
    // exceed 1, so ground beyond the far plane is found too.
    const glm::vec3 hit = from + way * (-from.y / way.y);
    return glm::vec2(hit.x, hit.z);
}

std::optional<glm::vec2> MazeNumbering::ToWorking(const engine::Camera& eye,
                                                  const glm::vec3& world) {
    const glm::vec2 screen = engine::ScreenLayout::extent();
    const glm::vec4 clip = Lens(eye) * glm::vec4(world, 1.0f);
    // Must come before the division, because a point behind the camera would otherwise be mirrored
    // onto the screen.
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) {
        return std::nullopt;
    }
    return glm::vec2((ndc.x + 1.0f) * 0.5f * screen.x, (1.0f - ndc.y) * 0.5f * screen.y);
}

void MazeNumbering::LateUpdate() {
    // Runs first so that the loop below reads positions of remaining pieces only; the label object
    // goes with its piece.
    std::erase_if(_labels, [this](const Label& label) {
        if (label.anchor->destroyed()) {
            scene().Destroy(*label.text);
            return true;
        }
        return false;
    });
    for (const Label& label : _labels) {
        const glm::vec3 at = label.anchor->transform().position();
        const glm::vec3 corner{at.x + kCorner.x, 0.0f, at.z + kCorner.y};
        // Distance is measured on the ground from the piece's centre, not from the label's corner.
        const bool near = Reach < 0.0f || glm::distance(glm::vec2(at.x, at.z), Focus) <= Reach;
        const auto point =
            Eye != nullptr && near ? ToWorking(*Eye, corner) : std::optional<glm::vec2>();
        label.text->SetActive(point.has_value());
        if (point) {
            auto* rect = label.text->GetComponent<engine::UiRect>();
            // Positions count from the numbering layer's safe corner, the point from the screen's.
            const glm::vec4 safe = engine::ScreenLayout::safeBox();
            rect->anchor = glm::vec2(0.0f);
            // With the point at (400, 300), a safe corner at (20, 10) and a 50 by 26 label, the
            // position is (355, 277).
            rect->position = *point - glm::vec2(safe) - rect->size * 0.5f;
        }
    }
}
