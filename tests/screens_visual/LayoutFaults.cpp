#include "screens_visual/LayoutFaults.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <glm/glm.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Font.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextScale.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "ui/widgets/UiStyle.h"

namespace {

// Letters may reach this far (working units) past a box before a player sees it.
constexpr float kSlack = 2.0f;
// Captions drawn at sizes this far apart look like two type sizes.
constexpr float kSizeTolerance = 0.06f;

using Box = glm::vec4;  // x, y, width, height in working units

bool Shown(const engine::Component& c, float alpha) {
    return c.enabled() && c.gameObject().activeInHierarchy() && alpha > 0.0f;
}

Box RectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::UiRect>()->WorldRect();
}

bool Inside(const Box& inner, const Box& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.z <= outer.x + outer.z + slack &&
           inner.y + inner.w <= outer.y + outer.w + slack;
}

bool Overlap(const Box& a, const Box& b) {
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > 1.0f && h > 1.0f;
}

std::string Named(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent != nullptr ? parent->gameObject().name() + "/" + object.name() : object.name();
}

std::string Print(const Box& b) {
    std::ostringstream out;
    out << "[" << b.x << ", " << b.y << ", " << b.z << ", " << b.w << "]";
    return out.str();
}

bool IsSurface(const engine::UiImage* image) {
    return image != nullptr && image->color.a > 0.0f &&
           (image->sprite == UiStyle::Rounded || image->sprite == UiStyle::Raised);
}

// The shown rounded shape an element sits on: its own or an ancestor's picture, or the body,
// plate or plaque a panel or button object holds.
const engine::GameObject* SurfaceOf(const engine::GameObject& element) {
    for (const engine::Transform* t = element.transform().parent(); t != nullptr; t = t->parent()) {
        const engine::GameObject& object = t->gameObject();
        if (IsSurface(object.GetComponent<engine::UiImage>())) {
            return &object;
        }
        for (const engine::Transform* child : t->children()) {
            const engine::GameObject& c = child->gameObject();
            const bool named = c.name() == "Body" || c.name() == "Plate" || c.name() == "Plaque";
            if (named && &c != &element && c.activeInHierarchy() &&
                IsSurface(c.GetComponent<engine::UiImage>())) {
                return &c;
            }
        }
    }
    return nullptr;
}

// Where the letters of a label land at the size the player's text scale draws it: the union
// of its glyphs, in working units.
Box Ink(const engine::UiText& text, const Box& rect, const engine::Font& font) {
    const glm::vec2 box(rect.z, rect.w);
    const float size = font.ShownSize(text, box, engine::TextScale::Get());
    const auto quads = font.Arrange(text.text, size, box, text.alignment, text.wrap);
    glm::vec2 lo(1e9f);
    glm::vec2 hi(-1e9f);
    for (const engine::Font::Quad& q : quads) {
        lo = glm::min(lo, glm::vec2(q.rect.x, q.rect.y));
        hi = glm::max(hi, glm::vec2(q.rect.x + q.rect.z, q.rect.y + q.rect.w));
    }
    return quads.empty() ? rect : Box(rect.x + lo.x, rect.y + lo.y, hi - lo);
}

// A label held to its designed size by a tight box is no larger for the player who asked.
void CheckGrowth(const engine::UiText& text, const Box& rect, const engine::Font& font,
                 std::vector<std::string>& out) {
    const float scale = engine::TextScale::Get();
    const float size = font.ShownSize(text, {rect.z, rect.w}, scale);
    const float halfway = text.fontSize * (1.0f + scale) * 0.5f;
    if (size < halfway) {
        out.push_back(Named(text.gameObject()) + " \"" + text.text + "\" grows to " +
                      std::to_string(size) + " of " + std::to_string(text.fontSize * scale) +
                      " in its box " + Print(rect));
    }
}

void CheckTexts(engine::Scene& scene, const engine::Font& font, std::vector<std::string>& out) {
    for (const engine::UiText* text : scene.FindObjectsOfType<engine::UiText>()) {
        if (text->text.empty() || !Shown(*text, text->color.a)) {
            continue;
        }
        const Box rect = RectOf(text->gameObject());
        CheckGrowth(*text, rect, font, out);
        const Box ink = Ink(*text, rect, font);
        if (!Inside(ink, rect, kSlack)) {
            out.push_back(Named(text->gameObject()) + " \"" + text->text +
                          "\" runs out of its box " + Print(rect) + ": " + Print(ink));
        }
        const engine::GameObject* surface = SurfaceOf(text->gameObject());
        if (surface != nullptr && !Inside(ink, RectOf(*surface), 0.0f)) {
            out.push_back(Named(text->gameObject()) + " \"" + text->text + "\" leaves " +
                          Named(*surface));
        }
    }
}

// The size a caption picture's words fill its band at, alone.
float CaptionSize(const engine::UiImage& image, const engine::Font& font) {
    const std::string text =
        image.sprite.substr(std::string(engine::AssetRegistry::kTextPrefix).size());
    const Box band = image.CaptionBand(RectOf(image.gameObject()), 1.0f, engine::TextScale::Get());
    return font.CaptionSize(text, {band.z, band.w});
}

bool IsCaption(const engine::UiImage& image) {
    return image.sprite.starts_with(engine::AssetRegistry::kTextPrefix) &&
           image.sprite.size() > 6 && Shown(image, image.color.a);
}

// The sizes shown captions are drawn at: each the smallest of its row.
std::map<const engine::UiImage*, float> CaptionSizes(engine::Scene& scene,
                                                     const engine::Font& font) {
    std::map<const engine::UiImage*, float> sizes;
    std::map<std::size_t, float> rows;
    for (const engine::UiImage* image : scene.FindObjectsOfType<engine::UiImage>()) {
        if (IsCaption(*image)) {
            sizes[image] = CaptionSize(*image, font);
            const auto [it, added] = rows.try_emplace(image->captionRow, sizes[image]);
            it->second = std::min(it->second, sizes[image]);
        }
    }
    for (auto& [image, size] : sizes) {
        if (image->captionRow != 0) {
            size = rows[image->captionRow];
        }
    }
    return sizes;
}

void CheckCaptions(engine::Scene& scene, const engine::Font& font, std::vector<std::string>& out) {
    // The first caption seen on each plate size of each panel, and its drawn size.
    std::map<std::pair<const engine::GameObject*, std::pair<int, int>>,
             std::pair<const engine::GameObject*, float>>
        first;
    for (const auto& [image, size] : CaptionSizes(scene, font)) {
        const engine::GameObject* plate = SurfaceOf(image->gameObject());
        const engine::GameObject* panel = plate != nullptr ? SurfaceOf(*plate) : nullptr;
        if (plate == nullptr || panel == nullptr) {
            continue;
        }
        const Box p = RectOf(*plate);
        const auto key = std::make_pair(panel, std::make_pair(static_cast<int>(p.z), int(p.w)));
        const engine::GameObject& button = plate->transform().parent()->gameObject();
        const auto [it, added] = first.try_emplace(key, &button, size);
        if (!added && std::abs(size - it->second.second) > kSizeTolerance * it->second.second) {
            out.push_back(Named(button) + " is captioned at " + std::to_string(size) + ", " +
                          Named(*it->second.first) + " beside it at " +
                          std::to_string(it->second.second));
        }
    }
}

bool Within(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = &a.transform(); t != nullptr; t = t->parent()) {
        if (t == &b.transform()) {
            return true;
        }
    }
    return false;
}

// Panels and plaques: the bodies of UiFactory panels and the plaques of notes and banners.
void CheckPanels(engine::Scene& scene, std::vector<std::string>& out) {
    std::vector<const engine::GameObject*> panels;
    for (const engine::UiImage* image : scene.FindObjectsOfType<engine::UiImage>()) {
        const std::string& name = image->gameObject().name();
        if ((name == "Body" || name == "Plaque") && IsSurface(image) &&
            Shown(*image, image->color.a)) {
            panels.push_back(&image->gameObject());
        }
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            // A panel's owner holds its body and everything on it, nested panels too.
            const engine::GameObject& a = panels[i]->transform().parent()->gameObject();
            const engine::GameObject& b = panels[j]->transform().parent()->gameObject();
            if (!Within(a, b) && !Within(b, a) && Overlap(RectOf(*panels[i]), RectOf(*panels[j]))) {
                out.push_back(Named(*panels[i]) + " overlaps " + Named(*panels[j]));
            }
        }
    }
}

}  // namespace

std::vector<std::string> LayoutFaults::Find(engine::Scene& scene, const engine::Font& font) {
    std::vector<std::string> out;
    CheckTexts(scene, font, out);
    CheckCaptions(scene, font, out);
    CheckPanels(scene, out);
    return out;
}
