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

    // One thing the game is made with: its name and its licence, the same in both languages.
    struct Credit {
        const char* name;
        const char* licence;
    };
    static constexpr std::array<Credit, 7> kMadeWith{{
        {"GLFW", "zlib"},
        {"OpenAL Soft", "LGPL 2.1+"},
        {"glm", "MIT"},
        {"stb", "public domain / MIT"},
        {"nlohmann-json", "MIT"},
        {"DejaVu Sans font", "Bitstream Vera"},
        {"emscripten (browser)", "MIT / NCSA"},
    }};

    void OnUpdateLanguage();
};
