// The main menu's credits panel: who made the game, what it is made with (each library and
// the font with its licence) and where the full licence texts are.
#pragma once

#include <array>

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}

class PanelAboutUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* Line1Text = nullptr;
    engine::UiText* Line2Text = nullptr;
    engine::UiText* Line3Text = nullptr;
    engine::UiText* DevelopersText = nullptr;

    // One thing the game is made with: the keys of its name and its licence.
    struct Credit {
        const char* name;
        const char* licence;
    };
    static constexpr std::array<Credit, 7> kMadeWith{{
        {"credits.glfw", "credits.glfw_licence"},
        {"credits.openal", "credits.openal_licence"},
        {"credits.glm", "credits.glm_licence"},
        {"credits.stb", "credits.stb_licence"},
        {"credits.json", "credits.json_licence"},
        {"credits.font", "credits.font_licence"},
        {"credits.emscripten", "credits.emscripten_licence"},
    }};
    // The name and the licence of each row of kMadeWith.
    std::array<engine::UiText*, kMadeWith.size()> CreditNames{};
    std::array<engine::UiText*, kMadeWith.size()> CreditLicences{};

    void OnUpdateLanguage();
};
