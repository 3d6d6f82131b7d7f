/*
 * Puts the credits panel's title and three lines into the current language; the names and licences
 * in kMadeWith are not written here, since they read the same in both languages.
 */
#include "scenes/PanelAboutUI.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void PanelAboutUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::GetString("Credits", "Авторы"));
    SetLabel(Line1Text, RuvaLife::GetString("code, story, pictures and sounds",
                                            "код, сюжет, рисунки и звуки"));
    SetLabel(Line2Text, RuvaLife::GetString("made with", "сделано с помощью"));
    SetLabel(Line3Text, RuvaLife::GetString("full licence texts: LICENSES.txt beside the game",
                                            "полные тексты лицензий: LICENSES.txt рядом с игрой"));
}
