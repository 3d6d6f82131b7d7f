#include "scenes/PanelAboutUI.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void PanelAboutUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::GetString("Credits", "Авторы"));
    SetLabel(Line1Text, RuvaLife::GetString("idea, story writer, programming, 3d-modeling",
                                            "идея, сюжет, программирование, 3d-моделинг"));
    SetLabel(Line2Text, RuvaLife::GetString("music", "музыка"));
    SetLabel(Line3Text, "QA testers");
}
