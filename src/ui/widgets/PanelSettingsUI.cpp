/*
 * Builds the settings panel in code and keeps its widgets in step with the stored settings. A
 * press or a slider move writes to ComfortSettings or RuvaLife and then calls Changed, which
 * redraws the widgets from those stores through Refresh and tells the scene through OnChanged.
 * Build makes the whole tree once and leaves it inactive, and Open must run before the switches
 * show real values. Saves take another road: an export reports its outcome at once, while an
 * import asks for a file and then polls in Update until one arrives.
 */
#include "ui/widgets/PanelSettingsUI.h"

#include <string>

#include "engine/core/FileExchange.h"
#include "engine/core/GameObject.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "state/SaveNotices.h"
#include "state/SaveTransfer.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiLabels.h"

namespace {

// The enum's value is the index into the keys, so their order must follow TextSize; a size added
// there needs a key here, or the read runs past the array.
Caption TextSizeCaption(ComfortSettings::TextSize size) {
    static constexpr const char* kKeys[] = {"settings.text_size_normal", "settings.text_size_large",
                                            "settings.text_size_largest"};
    return Caption::Of(kKeys[static_cast<int>(size)]);
}

}  // namespace

PanelSettingsUI& PanelSettingsUI::Build(UiFactory& ui, engine::GameObject& canvas) {
    // Made before the panel on the same canvas, so it comes first among the canvas's children and
    // lies under the panel.
    SubstrateUI& backdrop = ui.Backdrop(canvas, "SettingsBackdrop");
    engine::GameObject& root = ui.Panel(canvas, "PanelSettings", {54.0f, 12.0f}, {660.0f, 1256.0f});
    auto& panel = root.AddComponent<PanelSettingsUI>();
    panel.Substrate = &backdrop;
    // The callbacks keep this raw pointer. Their buttons sit under the object that holds the panel
    // component, so the two belong to one tree.
    PanelSettingsUI* p = &panel;
    std::tie(panel.TitleBackText, panel.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 24.0f}, {660.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    panel.SensitivityText = &ui.Text(root, "SensitivityText", {60.0f, 120.0f}, {540.0f, 60.0f},
                                     UiStyle::BodySize, UiStyle::Ink);
    panel.SensitivitySlider = &ui.Slider(root, "SensitivitySlider", {80.0f, 180.0f}, 500.0f);
    panel.SensitivitySlider->Min = ComfortSettings::kMinSensitivity;
    panel.SensitivitySlider->Max = ComfortSettings::kMaxSensitivity;
    panel.SensitivitySlider->Step = 10;
    // The slider's SetValue does not report, so the Refresh inside Changed can move the knob
    // without calling this again.
    panel.SensitivitySlider->OnChanged = [p](int value) {
        ComfortSettings::SetSwipeSensitivity(value);
        p->Changed();
    };
    // One row every 100 units, each a finger's height on a phone. The settings fill two pages:
    // the game's, and the text, captions, vibration and hand on the second.
    const auto row = [](int i) { return 280.0f + 100.0f * static_cast<float>(i); };
    // Both pages cover the same area and only one is active at a time. The title and the slider
    // hang on the root instead, so they stay in view on either page.
    engine::GameObject& first = ui.Node(root, "Main", {0.0f, 0.0f}, {660.0f, 1256.0f});
    engine::GameObject& more = ui.Node(root, "More", {0.0f, 0.0f}, {660.0f, 1256.0f});
    panel.MainPage = &first;
    panel.MorePage = &more;
    // A toggle is made without a picture or a state; the first Refresh gives it both.
    panel.ReduceMotionBtn =
        &ui.Toggle(first, "ReduceMotionBtn", {40.0f, row(0)}, {580.0f, 96.0f},
                   Caption::Of("settings.reduce_motion_on"),
                   Caption::Of("settings.reduce_motion_off"), [p] { p->ToggleReduceMotion(); });
    panel.PointerBtn =
        &ui.Toggle(first, "PointerBtn", {40.0f, row(1)}, {580.0f, 96.0f},
                   Caption::Of("settings.task_pointer_on"),
                   Caption::Of("settings.task_pointer_off"), [p] { p->TogglePointer(); });
    panel.LanguageBtn =
        &ui.Toggle(first, "LanguageBtn", {40.0f, row(2)}, {580.0f, 96.0f},
                   Caption::Of("settings.language_english"),
                   Caption::Of("settings.language_russian"), [p] { p->ToggleLanguage(); });
    panel.ControlBtn =
        &ui.Toggle(first, "ControlBtn", {40.0f, row(3)}, {580.0f, 96.0f},
                   Caption::Of("settings.control_dynamic"), Caption::Of("settings.control_manual"),
                   [p] { p->ToggleControl(); });
    ui.Button(first, "MoreBtn", {40.0f, row(4)}, {580.0f, 96.0f}, UiStyle::Secondary,
              Caption::Of("settings.more"), [p] { p->ShowPage(true); });
    ui.Button(first, "ExportBtn", {40.0f, row(5)}, {580.0f, 96.0f}, UiStyle::Secondary,
              Caption::Of("settings.export_saves"), [p] { p->ExportSaves(); });
    ui.Button(first, "ImportBtn", {40.0f, row(6)}, {580.0f, 96.0f}, UiStyle::Secondary,
              Caption::Of("settings.import_saves"), [p] { p->ImportSaves(); });
    // row(7) is 280 + 700 = 980, so this text ends at 1064; the button below it runs from 1076 to
    // 1176, inside the panel's height of 1256.
    panel.SavesText = &ui.Text(first, "SavesText", {30.0f, row(7)}, {600.0f, 84.0f},
                               UiStyle::HintSize, UiStyle::Ink);
    ui.Button(first, "CloseBtn", {180.0f, row(7) + 96.0f}, {300.0f, 100.0f}, UiStyle::Primary,
              Caption::Of("settings.back"), [p] { p->Hide(); });
    panel.CaptionsBtn = &ui.Toggle(
        more, "CaptionsBtn", {40.0f, row(0)}, {580.0f, 96.0f}, Caption::Of("settings.captions_on"),
        Caption::Of("settings.captions_off"), [p] { p->ToggleCaptions(); });
    panel.VibrationBtn =
        &ui.Toggle(more, "VibrationBtn", {40.0f, row(1)}, {580.0f, 96.0f},
                   Caption::Of("settings.vibration_on"), Caption::Of("settings.vibration_off"),
                   [p] { p->ToggleVibration(); });
    // Normal only fills the caption until Refresh puts in the size in use.
    panel.TextSizeBtn =
        &ui.Button(more, "TextSizeBtn", {40.0f, row(2)}, {580.0f, 96.0f}, UiStyle::Secondary,
                   TextSizeCaption(ComfortSettings::TextSize::Normal), [p] { p->StepTextSize(); });
    panel.HandBtn = &ui.Toggle(more, "HandBtn", {40.0f, row(3)}, {580.0f, 96.0f},
                               Caption::Of("settings.hand_left"),
                               Caption::Of("settings.hand_right"), [p] { p->ToggleHand(); });
    ui.Button(more, "BackBtn", {180.0f, row(7) + 96.0f}, {300.0f, 100.0f}, UiStyle::Primary,
              Caption::Of("settings.back"), [p] { p->ShowPage(false); });
    root.SetActive(false);
    return panel;
}

// Goes back to the first page and wipes the message of an earlier export or import, so each
// opening starts alike. Refresh then reads the stores again, as the language or a setting may have
// changed since the last time.
void PanelSettingsUI::Open() {
    Show();
    ShowPage(false);
    SetLabel(SavesText, "");
    Refresh();
}

void PanelSettingsUI::ShowPage(bool more) {
    MainPage->SetActive(!more);
    MorePage->SetActive(more);
}

// The second page's own active flag, set by ShowPage, is the record of which page is up; no
// separate field has to be kept in step.
void PanelSettingsUI::Back() {
    if (MorePage->activeSelf()) {
        ShowPage(false);
    } else {
        Hide();
    }
}

// Copies the stored values to the widgets and never the other way, so it may run at any time and
// any number of times. It does not call OnChanged.
void PanelSettingsUI::Refresh() {
    SetLabels(TitleBackText, TitleText, RuvaLife::Text("settings.title"));
    SetLabel(SensitivityText,
             RuvaLife::Text("settings.swipe_sensitivity",
                            {{"percent", std::to_string(ComfortSettings::SwipeSensitivity())}}));
    SensitivitySlider->SetValue(ComfortSettings::SwipeSensitivity());
    // Picks each switch's sprite pair for the current language; without it the switches would keep
    // the old words after a language change.
    for (ToggleImageButtonUI* toggle : {ReduceMotionBtn, PointerBtn, LanguageBtn, ControlBtn,
                                        CaptionsBtn, VibrationBtn, HandBtn}) {
        toggle->UpdateLanguage();
    }
    ReduceMotionBtn->SetValue(ComfortSettings::ReduceMotion());
    PointerBtn->SetValue(ComfortSettings::TaskPointer());
    CaptionsBtn->SetValue(ComfortSettings::SoundCaptions());
    VibrationBtn->SetValue(ComfortSettings::Vibration());
    HandBtn->SetValue(ComfortSettings::LeftHanded());
    const Caption size = TextSizeCaption(ComfortSettings::TextSizeSet());
    // The sprites must be replaced before the last loop, where the button's UpdateLanguage brings
    // the right one to its picture.
    TextSizeBtn->SpriteEn = ImageButtonUI::TextSprite(size.en);
    TextSizeBtn->SpriteRu = ImageButtonUI::TextSprite(size.ru);
    // English counts as "on" here and Dynamic does below, matching the order in which Build passes
    // the two captions.
    LanguageBtn->SetValue(RuvaLife::Language() == GameLanguages::English);
    ControlBtn->SetValue(RuvaLife::ControlType() == RuvaLife::ControlTypes::Dynamic);
    // Buttons the panel keeps no pointer to, such as MoreBtn and CloseBtn, get their language
    // here.
    for (ImageButtonUI* caption : gameObject().GetComponentsInChildren<ImageButtonUI>(true)) {
        caption->UpdateLanguage();
    }
}

void PanelSettingsUI::ToggleReduceMotion() {
    ComfortSettings::SetReduceMotion(!ComfortSettings::ReduceMotion());
    Changed();
}

void PanelSettingsUI::TogglePointer() {
    ComfortSettings::SetTaskPointer(!ComfortSettings::TaskPointer());
    Changed();
}

void PanelSettingsUI::ToggleCaptions() {
    ComfortSettings::SetSoundCaptions(!ComfortSettings::SoundCaptions());
    Changed();
}

void PanelSettingsUI::ToggleVibration() {
    ComfortSettings::SetVibration(!ComfortSettings::Vibration());
    Changed();
}

void PanelSettingsUI::StepTextSize() {
    ComfortSettings::SetTextSize(ComfortSettings::NextTextSize(ComfortSettings::TextSizeSet()));
    Changed();
}

void PanelSettingsUI::ToggleHand() {
    ComfortSettings::SetLeftHanded(!ComfortSettings::LeftHanded());
    Changed();
}

// Any language other than English turns to English, so one press always lands on one of the two
// captions.
void PanelSettingsUI::ToggleLanguage() {
    RuvaLife::SetLanguage(RuvaLife::Language() == GameLanguages::English ? GameLanguages::Russian
                                                                         : GameLanguages::English);
    Changed();
}

// Stopper is the state shown by the "settings.control_manual" caption.
void PanelSettingsUI::ToggleControl() {
    RuvaLife::SetControls(RuvaLife::ControlType() == RuvaLife::ControlTypes::Dynamic
                              ? RuvaLife::ControlTypes::Stopper
                              : RuvaLife::ControlTypes::Dynamic);
    Changed();
}

// Export fills `where`, which goes to Text together with the outcome. No setting changes, so
// Changed is not called.
void PanelSettingsUI::ExportSaves() {
    std::string where;
    const SaveTransfer::Outcome outcome = SaveTransfer::Export(where);
    SetLabel(SavesText, SaveTransfer::Text(outcome, where));
}

void PanelSettingsUI::ImportSaves() {
    _awaitingFile = true;
    SetLabel(SavesText, "");
    SaveTransfer::AskForFile();
}

// Does nothing unless ImportSaves has asked for a file, so a delivery is not taken here without a
// request.
void PanelSettingsUI::Update() {
    if (!_awaitingFile) {
        return;
    }
    // Tests whether anything was delivered, not whether it has bytes: an empty file still counts
    // as an answer and goes on to Import.
    const std::optional<std::vector<std::uint8_t>> given = engine::FileExchange::TakeDelivered();
    if (!given) {
        return;
    }
    // Cleared before the outcome is known, so one request uses up one delivery; after a failed
    // import the player has to press the button again.
    _awaitingFile = false;
    const SaveTransfer::Outcome outcome = SaveTransfer::Import(*given);
    if (outcome != SaveTransfer::Outcome::Imported) {
        SetLabel(SavesText, SaveTransfer::Text(outcome, {}));
        return;
    }
    // Every screen reads the progress afresh from the menu; the banner there says it worked.
    SaveNotices::Raise(SaveNotices::Trouble::Imported);
    RuvaLife::GoToMenu();
}

// The panel is redrawn first, so it already shows the new values when the scene hears of them.
// OnChanged may be unset, and calling an empty std::function would throw.
void PanelSettingsUI::Changed() {
    Refresh();
    if (OnChanged) {
        OnChanged();
    }
}
