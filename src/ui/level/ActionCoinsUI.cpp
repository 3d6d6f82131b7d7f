/*
 * Stores the count before writing the label, so a language change can redraw it.
 */
#include "ui/level/ActionCoinsUI.h"

#include <string>

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void ActionCoinsUI::Show(int count) {
    _count = count;
    SetLabel(CountTxt, RuvaLife::Text("levelui.round_coins", {{"count", std::to_string(count)}}));
}
