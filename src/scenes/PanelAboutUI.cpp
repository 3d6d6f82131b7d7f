/*
 * Fills the credits panel with texts in the current language, taking the rows from the kMadeWith
 * table.
 */
#include "scenes/PanelAboutUI.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void PanelAboutUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::Text("credits.title"));
    SetLabel(Line1Text, RuvaLife::Text("credits.line1"));
    SetLabel(Line2Text, RuvaLife::Text("credits.line2"));
    SetLabel(Line3Text, RuvaLife::Text("credits.line3"));
    SetLabel(DevelopersText, RuvaLife::Text("credits.developers"));
    // The label arrays take their size from kMadeWith, so one index fits all three and a new
    // credit needs a label pair.
    for (std::size_t i = 0; i < kMadeWith.size(); ++i) {
        SetLabel(CreditNames[i], RuvaLife::Text(kMadeWith[i].name));
        SetLabel(CreditLicences[i], RuvaLife::Text(kMadeWith[i].licence));
    }
}
