#include "engine/core/UiKeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiKeyGroup.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiSystem.h"

namespace engine {
namespace {

UiButton*& FocusSlot() {
    return EngineState::Current().gui.focused;
}

glm::vec2 Centre(const UiButton& button) {
    const glm::vec4 r = button.gameObject().GetComponent<UiRect>()->WorldRect();
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

// A button a tap could press: interactable, with its own image on top at its centre.
bool Reachable(Scene& scene, UiButton& button) {
    if (!button.interactable || !button.enabled() ||
        button.gameObject().GetComponent<UiRect>() == nullptr) {
        return false;
    }
    const UiImage* hit = UiSystem::HitTest(scene, Centre(button));
    return hit != nullptr && &hit->gameObject() == &button.gameObject();
}

// Top to bottom, then left to right.
bool ReadingOrder(UiButton* a, UiButton* b) {
    const glm::vec2 ca = Centre(*a);
    const glm::vec2 cb = Centre(*b);
    return std::tie(ca.y, ca.x) < std::tie(cb.y, cb.x);
}

// The buttons under `root` a tap could press, in reading order.
std::vector<UiButton*> ReachableUnder(Scene& scene, const GameObject& root) {
    std::vector<UiButton*> out;
    for (UiButton* button : root.GetComponentsInChildren<UiButton>()) {
        if (Reachable(scene, *button)) {
            out.push_back(button);
        }
    }
    std::stable_sort(out.begin(), out.end(), ReadingOrder);
    return out;
}

// The buttons the keys walk and whether they are a key group's (only a group takes the arrows).
struct Walk {
    std::vector<UiButton*> buttons;
    bool grouped = false;
};

std::vector<UiCanvas*> TopmostFirst(Scene& scene) {
    auto canvases = scene.FindObjectsOfType<UiCanvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UiCanvas* a, UiCanvas* b) { return a->sortingOrder > b->sortingOrder; });
    return canvases;
}

// The topmost key group's buttons; on a screen without one (the level's HUD, a dialog), every
// button a tap could reach, so Tab still gets to them.
Walk WalkOf(Scene& scene) {
    const std::vector<UiCanvas*> canvases = TopmostFirst(scene);
    for (UiCanvas* canvas : canvases) {
        const auto groups = canvas->gameObject().GetComponentsInChildren<UiKeyGroup>();
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            std::vector<UiButton*> buttons = ReachableUnder(scene, (*it)->gameObject());
            if (!buttons.empty()) {
                return {std::move(buttons), true};
            }
        }
    }
    Walk walk;
    for (UiCanvas* canvas : canvases) {
        std::vector<UiButton*> buttons = ReachableUnder(scene, canvas->gameObject());
        walk.buttons.insert(walk.buttons.end(), buttons.begin(), buttons.end());
    }
    std::stable_sort(walk.buttons.begin(), walk.buttons.end(), ReadingOrder);
    return walk;
}

std::optional<glm::vec2> ArrowPressed() {
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        return glm::vec2(0.0f, -1.0f);
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) {
        return glm::vec2(0.0f, 1.0f);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        return glm::vec2(-1.0f, 0.0f);
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        return glm::vec2(1.0f, 0.0f);
    }
    return std::nullopt;
}

// The nearest button that way, a sideways step counting double; `from` itself when none.
UiButton* Toward(const std::vector<UiButton*>& buttons, UiButton* from, glm::vec2 way) {
    UiButton* best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* button : buttons) {
        const glm::vec2 d = Centre(*button) - Centre(*from);
        const float along = glm::dot(d, way);
        const float across = std::abs(glm::dot(d, glm::vec2(way.y, way.x)));
        if (along > 0.5f && along + 2.0f * across < bestScore) {
            bestScore = along + 2.0f * across;
            best = button;
        }
    }
    return best;
}

bool ShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

// Tab steps on in reading order, Shift+Tab back, both coming round at the ends.
UiButton* Stepped(const std::vector<UiButton*>& buttons,
                  std::vector<UiButton*>::const_iterator at) {
    if (ShiftHeld()) {
        return at == buttons.begin() ? buttons.back() : *std::prev(at);
    }
    return std::next(at) == buttons.end() ? buttons.front() : *std::next(at);
}

UiButton* Moved(const Walk& walk, UiButton* focused) {
    const std::vector<UiButton*>& buttons = walk.buttons;
    const auto at = std::find(buttons.begin(), buttons.end(), focused);
    const std::optional<glm::vec2> arrow = walk.grouped ? ArrowPressed() : std::nullopt;
    if (!Input::GetKeyDown(KeyCode::Tab) && !arrow) {
        return at == buttons.end() ? nullptr : focused;
    }
    if (at == buttons.end()) {
        return ShiftHeld() && !arrow ? buttons.back() : buttons.front();
    }
    if (arrow) {
        return Toward(buttons, focused, *arrow);
    }
    return Stepped(buttons, at);
}

}  // namespace

std::vector<UiButton*> UiKeyFocus::Reachable(Scene& scene) {
    return WalkOf(scene).buttons;
}

std::vector<UiButton*> UiKeyFocus::Process(Scene& scene) {
    UiButton*& focused = FocusSlot();
    Walk walk = WalkOf(scene);
    focused = walk.buttons.empty() ? nullptr : Moved(walk, focused);
    if (focused != nullptr && Input::GetKeyDown(KeyCode::Return)) {
        focused->Click();
    }
    return std::move(walk.buttons);
}

void UiKeyFocus::Focus(UiButton* button) {
    FocusSlot() = button;
}

UiButton* UiKeyFocus::Focused() {
    return Input::KeysInUse() ? FocusSlot() : nullptr;
}

void UiKeyFocus::Reset() {
    FocusSlot() = nullptr;
}

}  // namespace engine
