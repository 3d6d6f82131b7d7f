#include "ui/widgets/TurnPhoneUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "framework/helpers/DisplayHelper.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiFactory.h"

namespace {

// Under the loading picture (100), over the level's windows and darkening.
constexpr int kOrder = 90;
// A screen of unknown density counts its pixels as CSS pixels.
constexpr float kCssDpi = 160.0f;

}  // namespace

TurnPhoneUI& TurnPhoneUI::Build(UiFactory& ui) {
    engine::GameObject& canvas = ui.Canvas("TurnPhoneCanvas", kOrder);
    engine::GameObject& cover = ui.Image(canvas, "TurnPhone", {0.0f, 0.0f},
                                         DisplayHelper::WorkingScreenSize, {}, UiStyle::Night, true)
                                    .gameObject();
    auto& turn = canvas.AddComponent<TurnPhoneUI>();
    turn.Cover = &cover;
    turn.Label = &ui.Text(cover, "TurnPhoneText", {84.0f, 440.0f}, {600.0f, 400.0f},
                          UiStyle::TitleSize, UiStyle::Light);
    cover.SetActive(false);
    return turn;
}

bool TurnPhoneUI::MustTurn(int width, int height, float dpi) {
    const float css = dpi > 0.0f ? dpi / kCssDpi : 1.0f;
    return width > height && static_cast<float>(height) / css < kMinSideCss;
}

void TurnPhoneUI::Update() {
    const bool ask =
        MustTurn(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
    if (ask != _asking) {
        Ask(ask);
    }
}

void TurnPhoneUI::OnDestroy() {
    if (_asking) {
        engine::Time::SetTimeScale(_pausedScale);
    }
}

void TurnPhoneUI::Ask(bool ask) {
    _asking = ask;
    Cover->SetActive(ask);
    if (ask) {
        // The game stops while nobody can see it; a pause already on stays on afterwards.
        _pausedScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        Label->text = RuvaLife::Text("menu.turn_upright");
    } else {
        engine::Time::SetTimeScale(_pausedScale);
    }
}
