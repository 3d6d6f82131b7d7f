// The panel of a lost round: "Lose", the cause, what the last save kept, and the restart and exit
// buttons that appear after a second. Its own scene references are all required (ListRequiredRefs);
// the backdrop may be absent.
#pragma once

#include <string>
#include <vector>

#include "framework/scene/IRequiredRefs.h"
#include "level/ILevelListener.h"
#include "ui/level/EndPanelUI.h"

namespace engine {
class UiText;
}

class PanelLoseUI : public EndPanelUI, public ILevelListener, public IRequiredRefs {
public:
    ImageButtonUI* RestartBtn = nullptr;
    ImageButtonUI* ExitBtn = nullptr;
    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    engine::UiText* DescBackTxt = nullptr;
    engine::UiText* DescTxt = nullptr;
    // What the last save kept (quests done, coins); may be absent.
    engine::UiText* KeptTxt = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void OnLevelStarted(ILevelActions& level) override;
    void OnLanguageChanged() override;
    void OnRoundLost(int cause, const std::string& culprit) override;
    void SetDescription(int descNum);
    // What caught the hero, shown instead of the cause.
    void SetCulprit(const std::string& what);
    void OnRestart();
    void OnExit();

protected:
    std::vector<ImageButtonUI*> RevealedButtons() const override { return {RestartBtn, ExitBtn}; }
};
