// The settings a player reaches from the menu's options and from the pause panel: swipe
// sensitivity, reduced motion, the pointer to the next task point, the language, the
// control type, captions of the sounds and the phone's vibration, the text size and the hand
// the HUD is laid out for, and the saves taken out as one file or brought back from one. Every
// change is stored at once, so it holds in the next run too.
#pragma once

#include <functional>

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class ImageButtonUI;
class SliderUI;
class ToggleImageButtonUI;
class UiFactory;

class PanelSettingsUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* SensitivityText = nullptr;
    SliderUI* SensitivitySlider = nullptr;
    // The game's settings, and the second page: text size, captions, vibration and hand.
    engine::GameObject* MainPage = nullptr;
    engine::GameObject* MorePage = nullptr;
    ToggleImageButtonUI* ReduceMotionBtn = nullptr;
    ToggleImageButtonUI* PointerBtn = nullptr;
    ToggleImageButtonUI* LanguageBtn = nullptr;
    ToggleImageButtonUI* ControlBtn = nullptr;
    ToggleImageButtonUI* CaptionsBtn = nullptr;
    ToggleImageButtonUI* VibrationBtn = nullptr;
    // Steps through the text sizes, its caption naming the one in use.
    ImageButtonUI* TextSizeBtn = nullptr;
    ToggleImageButtonUI* HandBtn = nullptr;
    // What the last export or import did.
    engine::UiText* SavesText = nullptr;
    // Called after any change, so the scene can redraw its own texts and switches.
    std::function<void()> OnChanged;

    // Builds the hidden panel with its backdrop on `canvas`.
    static PanelSettingsUI& Build(UiFactory& ui, engine::GameObject& canvas);

    // Shows the panel with the stored values.
    void Open();
    void Refresh();
    // Shows the second page (or the first); the first's Back closes the panel, the second's
    // leads back to the first.
    void ShowPage(bool more);
    // The back key: from the second page to the first, from the first out of the panel.
    void Back();
    void ToggleReduceMotion();
    void TogglePointer();
    void ToggleCaptions();
    void ToggleVibration();
    void ToggleLanguage();
    void StepTextSize();
    void ToggleHand();
    void ToggleControl();
    void ExportSaves();
    // Asks for a save file; the answer is taken in Update, which may be frames later.
    void ImportSaves();
    void Update() override;

private:
    void Changed();

    bool _awaitingFile = false;
};
