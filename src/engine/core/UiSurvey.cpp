/*
 * Builds a JSON report of where the scene's buttons and labels lie on the screen. Capture gathers
 * both kinds of component, drops those without a rectangle or refused by Listed, and converts the
 * rest from working units to pixels with the one layout scale.
 */
#include "engine/core/UiSurvey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"

namespace engine {
namespace {

nlohmann::json PixelRect(const UiRect& rect) {
    // WorldRect already starts at the screen's top-left, so scaling alone is enough: at scale 2,
    // (10, 20, 100, 50) becomes (20, 40, 200, 100).
    const glm::vec4 r = rect.WorldRect() * ScreenLayout::scale();
    return {r.x, r.y, r.z, r.w};
}

// "Parent/Child": the element and what it belongs to ("PauseBtn/Plate").
std::string PathOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent != nullptr ? parent->gameObject().name() + "/" + object.name() : object.name();
}

// On the screen now: active, enabled and not faded out.
bool Listed(const Component& c, float alpha, bool hiddenToo) {
    // With hiddenToo set, the enabled, active and alpha checks are all skipped.
    return hiddenToo || (c.enabled() && c.gameObject().activeInHierarchy() && alpha > 0.0f);
}

}  // namespace

nlohmann::json UiSurvey::Capture(Scene& scene, bool hiddenToo) {
    const Screen::Insets safe = Screen::safeArea();
    nlohmann::json out = {{"screen", {Screen::width(), Screen::height()}},
                          {"safeArea", {safe.top, safe.right, safe.bottom, safe.left}},
                          {"scale", ScreenLayout::scale()},
                          {"buttons", nlohmann::json::array()},
                          {"texts", nlohmann::json::array()}};
    for (UiButton* button : scene.FindObjectsOfType<UiButton>(hiddenToo)) {
        const UiRect* rect = button->gameObject().GetComponent<UiRect>();
        const UiImage* image = button->gameObject().GetComponent<UiImage>();
        // A button without an image has no colour to fade, so it counts as opaque.
        const float alpha = image != nullptr ? image->color.a : 1.0f;
        if (rect != nullptr && Listed(*button, alpha, hiddenToo)) {
            out["buttons"].push_back(
                {{"name", PathOf(button->gameObject())}, {"rect", PixelRect(*rect)}});
        }
    }
    for (UiText* text : scene.FindObjectsOfType<UiText>(hiddenToo)) {
        const UiRect* rect = text->gameObject().GetComponent<UiRect>();
        // Labels with no text are left out even when hiddenToo is set.
        if (rect != nullptr && !text->text.empty() && Listed(*text, text->color.a, hiddenToo)) {
            out["texts"].push_back({{"name", PathOf(text->gameObject())},
                                    {"size", text->fontSize * ScreenLayout::scale()},
                                    {"rect", PixelRect(*rect)}});
        }
    }
    return out;
}

}  // namespace engine
