/*
 * Hangs extra components on the finished HUD and on the pause and lose panels, and fills the
 * references those panels left open. It reads the action panel's task window, the pause panel and
 * the lose panel through `built`, so it has to run after they are made. The sound captions and the
 * haptics are subscribed to the level's events here; the settings panel reaches the rest through
 * its OnChanged callback.
 */
#include "ui/level/LevelComfortsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "level/ILevelActions.h"
#include "level/LevelEvents.h"
#include "state/RuvaLife.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/HandLayoutUI.h"
#include "ui/level/LevelHaptics.h"
#include "ui/level/LevelUiPanels.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/SavingIndicatorUI.h"
#include "ui/level/SoundCaptionsUI.h"
#include "ui/level/TaskPointerUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelConfirmUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SaveNoticeUI.h"
#include "ui/widgets/UiFactory.h"

namespace {

// Low over the play area, above the buttons along the bottom and the map button, below the
// hero; while a talk shows, above its speech (which keeps to the bottom).
void BuildSoundCaptions(UiFactory& f, engine::GameObject& hud, const PanelActionUI& action,
                        ILevelActions& level) {
    // Centred on the 768-wide layout (114 + 270 = 384). It ends at 900 + 84 = 984, 20 units above
    // the map button at 1004.
    engine::GameObject& note = f.Node(hud, "SoundCaption", {114.0f, 900.0f}, {540.0f, 84.0f});
    UiFactory::Pin(note, UiFactory::Bottom);
    f.Image(note, "Plaque", {0.0f, 0.0f}, {540.0f, 84.0f}, UiStyle::Rounded, UiStyle::Plaque);
    engine::UiImage& sign =
        f.Image(note, "Sign", {12.0f, 10.0f}, {64.0f, 64.0f}, "text:♪", UiStyle::Light);
    sign.preserveAspect = true;
    auto& captions = hud.AddComponent<SoundCaptionsUI>();
    captions.Note = &note;
    // The caption needs the dialog window to know when to move up. At 694 its lower edge is 778,
    // just above the speech boards, which start at 780.
    captions.Dialog = &action.Tasks->DialogUI->gameObject();
    captions.AboveDialogY = 694.0f;
    captions.Label =
        &f.Text(note, "Label", {84.0f, 0.0f}, {444.0f, 84.0f}, UiStyle::BodySize, UiStyle::Light);
    level.Events().Subscribe(captions);
}

}  // namespace

void LevelComfortsBuilder::Build(UiFactory& f, engine::GameObject& hud, engine::GameObject& panels,
                                 const LevelUiPanels& built, ILevelActions& level) {
    // Under the key slots, clear of the money and the timer.
    engine::GameObject& note = f.Node(hud, "SavedNote", {20.0f, 184.0f}, {300.0f, 56.0f});
    // Pinned to the left, so HandLayoutUI mirrors it with the other side pieces for a left-handed
    // player.
    UiFactory::Pin(note, UiFactory::TopLeft);
    f.Image(note, "Plaque", {0.0f, 0.0f}, {300.0f, 56.0f}, UiStyle::Rounded, UiStyle::Plaque);
    auto& saving = hud.AddComponent<SavingIndicatorUI>();
    saving.Note = &note;
    saving.Panels = &panels;
    saving.Label =
        &f.Text(note, "Label", {12.0f, 0.0f}, {276.0f, 56.0f}, UiStyle::HintSize, UiStyle::Light);

    // Below the top row of the HUD; it shows only when the saves have news.
    SaveNoticeUI::Build(f, hud, {54.0f, 250.0f});

    auto& pointer = hud.AddComponent<TaskPointerUI>();
    pointer.Level = &level;
    pointer.Arrow =
        &f.Image(hud, "TaskPointer", {0.0f, 0.0f}, {84.0f, 84.0f}, "text:↑", UiStyle::Faded);
    pointer.Arrow->preserveAspect = true;
    // Starts hidden, so no arrow lies in the corner at {0, 0} before the pointer has a place for
    // it.
    pointer.Arrow->gameObject().SetActive(false);

    BuildSoundCaptions(f, hud, *built.PanelAction, level);
    level.Events().Subscribe(hud.AddComponent<LevelHaptics>());

    PanelPauseUI& pause = *built.PanelPause;
    pause.Settings = &PanelSettingsUI::Build(f, panels);
    pause.Settings->Covers = &pause.gameObject();
    // The callback below keeps references to the HUD, the panels, the level and this component, so
    // all four have to live as long as the settings panel can call it.
    auto& hand = hud.AddComponent<HandLayoutUI>();
    // A new language reaches every caption picture of the level and each panel's words.
    pause.Settings->OnChanged = [&hud, &panels, &level, &hand,
                                 shown = RuvaLife::Language()]() mutable {
        // The hand is applied on each change, since only the language is compared with its last
        // value. A change of another setting stops at the test below and leaves the captions
        // alone.
        hand.Apply();
        if (RuvaLife::Language() == shown) {
            return;
        }
        // The captured copy is kept between calls, so the next change is compared with the
        // language now on screen.
        shown = RuvaLife::Language();
        for (engine::GameObject* root : {&hud, &panels}) {
            for (ImageButtonUI* caption : root->GetComponentsInChildren<ImageButtonUI>(true)) {
                caption->UpdateLanguage();
            }
        }
        level.Events().Publish(&ILevelListener::OnLanguageChanged);
    };
    pause.Confirm = &PanelConfirmUI::Build(f, panels, "LeaveConfirm");
    pause.Confirm->Covers = &pause.gameObject();

    PanelLoseUI& lose = *built.PanelLose;
    // Fills the space the lose card leaves free: from 250, where the description ends, to 380, 20
    // units above the buttons at 400.
    lose.KeptTxt = &f.Text(lose.gameObject(), "KeptTxt", {30.0f, 250.0f}, {500.0f, 130.0f},
                           UiStyle::HintSize, UiStyle::HillDark);
}
