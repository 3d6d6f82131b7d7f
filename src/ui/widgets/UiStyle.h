// The look every screen shares (menu, story, map, the level's HUD and panels): its colours,
// the shape sprites the renderer draws (rounded panels, circles, check boxes), text sizes.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "art/Palette.h"

struct UiStyle {
    // The colours by role, all from the art's palette.
    static constexpr glm::vec4 Sky = art::palette::kSkyLow;
    static constexpr glm::vec4 SkyLow = art::palette::ui::kSkyLower;
    static constexpr glm::vec4 Sun = art::palette::kSun;
    static constexpr glm::vec4 Hill = art::palette::kHill;
    static constexpr glm::vec4 HillDark = art::palette::kHillDark;
    static constexpr glm::vec4 Primary = art::palette::kOrange;
    static constexpr glm::vec4 Secondary = art::palette::kAmber;
    static constexpr glm::vec4 Accent = art::palette::kGreen;
    // Settings and other choices that change nothing in the round, apart from going on (Accent).
    static constexpr glm::vec4 Calm = art::palette::kBlue;
    static constexpr glm::vec4 Panel = art::palette::kPaper;
    static constexpr glm::vec4 PanelEdge = art::palette::ui::kPanelEdge;
    static constexpr glm::vec4 Ink = art::palette::kInk;
    static constexpr glm::vec4 Light = art::palette::kWhite;
    static constexpr glm::vec4 Danger = art::palette::kRed;
    static constexpr glm::vec4 Plaque = art::palette::ui::kPlaque;
    static constexpr glm::vec4 Row = art::palette::ui::kRow;
    static constexpr glm::vec4 Gold = art::palette::kGold;
    static constexpr glm::vec4 Faded = art::palette::ui::kFaded;
    static constexpr glm::vec4 Shadow = art::palette::ui::kShadow;
    static constexpr glm::vec4 Backdrop = art::palette::ui::kBackdrop;
    static constexpr glm::vec4 Night = art::palette::ui::kNight;
    static constexpr glm::vec4 Black = art::palette::kBlack;

    // Shape sprites the renderer draws by name: a rounded panel, a raised rounded button, a
    // disc and a tick; "text:<caption>" sprites are captions drawn from the font, and an
    // empty caption draws nothing (an unticked box).
    static inline const std::string Rounded = "ui:panel";
    static inline const std::string Raised = "ui:button";
    static inline const std::string Circle = "ui:circle";
    static inline const std::string LargeCircle = "ui:disc-large";
    static inline const std::string CheckOn = "ui:check";
    static inline const std::string CheckOff = "text:";

    // Text sizes in working units. On a 390 px wide phone a unit is about half a CSS pixel,
    // so nothing is made smaller than 28 (14 CSS pixels there).
    static constexpr float TitleSize = 56.0f;
    static constexpr float BodySize = 32.0f;
    static constexpr float SmallSize = 28.0f;
    // List rows and hints in the level's windows.
    static constexpr float RowSize = 28.0f;
    // The smallest readable text on a phone: hints and setting values.
    static constexpr float HintSize = 28.0f;
};
