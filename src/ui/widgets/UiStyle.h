// The look every screen shares (menu, story, map, the level's HUD and panels): a warm palette,
// the shape sprites the renderer draws (rounded panels, circles, check boxes), text sizes.
#pragma once

#include <string>

#include <glm/vec4.hpp>

struct UiStyle {
    // Palette.
    static constexpr glm::vec4 Sky{0.99f, 0.84f, 0.60f, 1.0f};
    static constexpr glm::vec4 SkyLow{0.98f, 0.72f, 0.47f, 1.0f};
    static constexpr glm::vec4 Sun{1.0f, 0.93f, 0.66f, 1.0f};
    static constexpr glm::vec4 Hill{0.55f, 0.72f, 0.36f, 1.0f};
    static constexpr glm::vec4 HillDark{0.40f, 0.58f, 0.28f, 1.0f};
    static constexpr glm::vec4 Primary{0.91f, 0.42f, 0.18f, 1.0f};
    static constexpr glm::vec4 Secondary{0.96f, 0.63f, 0.22f, 1.0f};
    static constexpr glm::vec4 Accent{0.40f, 0.63f, 0.29f, 1.0f};
    static constexpr glm::vec4 Panel{1.0f, 0.96f, 0.88f, 1.0f};
    static constexpr glm::vec4 PanelEdge{0.78f, 0.48f, 0.24f, 1.0f};
    static constexpr glm::vec4 Ink{0.36f, 0.20f, 0.10f, 1.0f};
    static constexpr glm::vec4 Light{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 Danger{0.84f, 0.27f, 0.24f, 1.0f};
    static constexpr glm::vec4 Plaque{0.36f, 0.20f, 0.10f, 0.78f};
    static constexpr glm::vec4 Row{0.99f, 0.89f, 0.72f, 1.0f};
    static constexpr glm::vec4 Gold{1.0f, 0.84f, 0.32f, 1.0f};
    static constexpr glm::vec4 Faded{1.0f, 1.0f, 1.0f, 0.35f};
    static constexpr glm::vec4 Shadow{0.0f, 0.0f, 0.0f, 0.30f};
    static constexpr glm::vec4 Backdrop{0.18f, 0.09f, 0.04f, 0.70f};
    static constexpr glm::vec4 Night{0.16f, 0.10f, 0.08f, 1.0f};
    static constexpr glm::vec4 Black{0.0f, 0.0f, 0.0f, 1.0f};

    // Shape sprites the renderer draws by name: a rounded panel, a raised rounded button, a
    // disc and a tick; "text:<caption>" sprites are captions drawn from the font, and an
    // empty caption draws nothing (an unticked box).
    static inline const std::string Rounded = "ui:panel";
    static inline const std::string Raised = "ui:button";
    static inline const std::string Circle = "ui:circle";
    static inline const std::string CheckOn = "ui:check";
    static inline const std::string CheckOff = "text:";

    // Text sizes in working units.
    static constexpr float TitleSize = 56.0f;
    static constexpr float BodySize = 30.0f;
    static constexpr float SmallSize = 26.0f;
    // List rows and hints in the level's windows.
    static constexpr float RowSize = 24.0f;
};
