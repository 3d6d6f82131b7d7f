// The pause panel: continue, restart the level or leave it for the main menu, the town map
// and the settings. Restart and Exit ask first when progress since the last save would be lost.
// Its listed scene references are required (ListRequiredRefs); the backdrop, the question
// the map and the settings may be absent (then Restart and Exit act at once).
#pragma once

#include <functional>

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/widgets/Caption.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiText;
}
class ImageButtonUI;
class ILevelActions;
class PanelConfirmUI;
class PanelSettingsUI;
class PanelTownMapUI;

class PanelPauseUI : public ModalPanelUI, public ILevelListener, public IRequiredRefs {
public:
    ImageButtonUI* PlayBtn = nullptr;
    ImageButtonUI* RestartBtn = nullptr;
    ImageButtonUI* ExitBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    ImageButtonUI* SettingsBtn = nullptr;
    engine::UiText* KeysTxt = nullptr;  // every key of the level, shown with a keyboard at hand
    PanelConfirmUI* Confirm = nullptr;
    PanelSettingsUI* Settings = nullptr;
    ImageButtonUI* MapBtn = nullptr;
    PanelTownMapUI* Map = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override;
    void OnLanguageChanged() override { Relabel(); }
    void OnPauseChanged(bool paused) override;
    // The back key closes the question or the settings first, then the pause.
    bool OnBackWanted() override;
    // Captions and title in the current language.
    void Relabel();
    void OnContinue();
    void OnRestart();
    void OnExit();
    void OnSettings();
    // Opens the town map over the pause; closing it comes back here.
    void OnMap();
    // Closes the question, the map or the settings when one is up (the back key); false otherwise.
    bool CloseInner();
    // True when leaving now would lose something: progress not yet saved, or keys picked
    // up in this round.
    bool WouldLoseProgress() const;

private:
    void AskIfLosing(const std::function<void()>& leave, const std::string& question,
                     const Caption& confirm);

    ILevelActions* _controller = nullptr;
};
