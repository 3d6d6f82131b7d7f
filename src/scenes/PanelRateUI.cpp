/*
 * Fills the rate request with its texts in the current language; Init calls through RateBtn
 * without a null check, so that reference has to be set first.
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
    SetLabels(TitleBackText, TitleText, RuvaLife::Text("rate.title"));
    SetLabel(DescText, RuvaLife::Text("rate.text"));
    RateBtn->UpdateLanguage();
}
