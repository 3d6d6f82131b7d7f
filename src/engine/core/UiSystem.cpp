/*
 * Finds the image under the pointer and turns a press and release on one button into a click.
 * Process runs HitTest at both ends of the gesture and keeps the pressed button in EngineState
 * between frames, where PressOnButton reads it and Reset clears it.
 */
#include "engine/core/UiSystem.h"

#include <algorithm>

#include "engine/core/EngineState.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"

namespace engine {
namespace {

// Depth-first draw order: later elements are drawn over earlier ones.
void Collect(GameObject& object, std::vector<UiImage*>& out) {
    // Returning here skips the whole subtree, while a disabled image further down hides only
    // itself.
    if (!object.activeInHierarchy()) {
        return;
    }
    if (UiImage* image = object.GetComponent<UiImage>(); image && image->enabled()) {
        out.push_back(image);
    }
    for (Transform* child : object.transform().children()) {
        Collect(child->gameObject(), out);
    }
}

}  // namespace

glm::vec2 UiSystem::ToWorking(const glm::vec2& pixels) {
    return ScreenLayout::ToCanvas(pixels);
}

UiImage* UiSystem::HitTest(Scene& scene, const glm::vec2& working) {
    auto canvases = scene.FindObjectsOfType<UiCanvas>();
    // Highest order first; the stable sort leaves canvases of equal order as they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UiCanvas* a, UiCanvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (UiCanvas* canvas : canvases) {
        std::vector<UiImage*> images;
        Collect(canvas->gameObject(), images);
        // Walks the draw order backwards, so the image drawn last is tested first.
        for (auto it = images.rbegin(); it != images.rend(); ++it) {
            UiRect* rect = (*it)->gameObject().GetComponent<UiRect>();
            if ((*it)->raycastTarget && rect != nullptr && rect->Contains(working)) {
                return *it;
            }
        }
    }
    return nullptr;
}

bool UiSystem::PressOnButton() {
    return EngineState::Current().gui.pressed != nullptr;
}

void UiSystem::Reset() {
    EngineState::Current().gui.pressed = nullptr;
}

void UiSystem::Process(Scene& scene) {
    UiButton*& pressedButton = EngineState::Current().gui.pressed;
    const glm::vec2 working = ToWorking(glm::vec2(Input::mousePosition()));
    if (Input::GetMouseButtonDown(0)) {
        UiImage* hit = HitTest(scene, working);
        // A target without a button on its own object yields null, so it still blocks buttons
        // beneath it.
        pressedButton = hit == nullptr ? nullptr : hit->gameObject().GetComponent<UiButton>();
    }
    if (Input::GetMouseButtonUp(0) && pressedButton != nullptr) {
        UiButton* pressed = pressedButton;
        // Cleared before Click, so the callback runs with no press pending; a release elsewhere
        // also ends the press.
        pressedButton = nullptr;
        UiImage* hit = HitTest(scene, working);
        if (hit != nullptr && hit->gameObject().GetComponent<UiButton>() == pressed) {
            pressed->Click();
        }
    }
}

}  // namespace engine
