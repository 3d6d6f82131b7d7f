/*
 * Puts the rating request's title, text and button into the current language. Init sets them
 * together, so it has to run again after a language change; RateBtn is used without a null test
 * and so must be set before the call.
 */
#include "scenes/PanelRateUI.h"

#include "framework/scene/RequiredRefs.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelRateUI::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TitleBackText, "TitleBackText")
        .Need(TitleText, "TitleText")
        .Need(DescText, "DescText")
        .Need(RateBtn, "RateBtn");
}

void PanelRateUI::Init() {
    SetLabels(TitleBackText, TitleText, RuvaLife::GetString("Rate us", "Оцените нас"));
    SetLabel(DescText,
             RuvaLife::GetString("We noticed that you like the game. If you don't mind, please "
                                 "rate it in the store.\nThank you!",
                                 "Мы заметили, что игра Вас заинтересовала. Пожалуйста, если Вам "
                                 "не трудно, оцените игру в маркете.\nСпасибо!"));
    RateBtn->UpdateLanguage();
}
