// The settings a player reaches from the menu's options and from the pause panel: swipe
// sensitivity, reduced motion, the pointer to the next task point, the language, the
// control type, captions of the sounds and the phone's vibration, and the saves taken out as one
// file or brought back from one. Every change is stored at once, so it holds in the next run too.
#pragma once

#include <functional>

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class SliderUI;
class ToggleImageButtonUI;
class UiFactory;

class PanelSettingsUI : public ModalPanelUI {
public:
    engine::UiText* TitleBackText = nullptr;
    engine::UiText* TitleText = nullptr;
    engine::UiText* SensitivityText = nullptr;
    SliderUI* SensitivitySlider = nullptr;
    ToggleImageButtonUI* ReduceMotionBtn = nullptr;
    ToggleImageButtonUI* PointerBtn = nullptr;
    ToggleImageButtonUI* LanguageBtn = nullptr;
    ToggleImageButtonUI* ControlBtn = nullptr;
    ToggleImageButtonUI* CaptionsBtn = nullptr;
    ToggleImageButtonUI* VibrationBtn = nullptr;
    // What the last export or import did.
    engine::UiText* SavesText = nullptr;
    // Called after any change, so the scene can redraw its own texts and switches.
    std::function<void()> OnChanged;

    // Builds the hidden panel with its backdrop on `canvas`.
    static PanelSettingsUI& Build(UiFactory& ui, engine::GameObject& canvas);

    // Shows the panel with the stored values.
    void Open();
    void Refresh();
    void ToggleReduceMotion();
    void TogglePointer();
    void ToggleCaptions();
    void ToggleVibration();
    void ToggleLanguage();
    void ToggleControl();
    void ExportSaves();
    // Asks for a save file; the answer is taken in Update, which may be frames later.
    void ImportSaves();
    void Update() override;

private:
    void Changed();

    bool _awaitingFile = false;
};
