#include "scenes/PanelAboutUI.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void PanelAboutUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::GetString("Credits", "Авторы"));
    SetLabel(Line1Text, RuvaLife::GetString("idea, story, programming, 3D modelling",
                                            "идея, сюжет, программирование, 3d-моделинг"));
    SetLabel(Line2Text, RuvaLife::GetString("music", "музыка"));
    SetLabel(Line3Text, RuvaLife::GetString("testers", "тестировщики"));
}
