/*
 * Runs the main menu as one scene-wide controller that shows and hides panels over a common set of
 * buttons. Awake registers the back key handler, Start fills the texts, panels and music and then
 * lifts the loading picture, and Update drives the shared game state. Opening a panel hides the
 * menu buttons and closing it brings them back, so the panels' IsShowed flags decide what a call
 * or the back key does. Language, progress and sound settings live in RuvaLife and ComfortSettings
 * and are read again whenever the picture must change.
 */
#include "scenes/MainController.h"

#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/scene/RequiredRefs.h"
#include "scenes/PanelAboutUI.h"
#include "scenes/PanelGalleryUI.h"
#include "scenes/PanelOptionsUI.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "state/StoryGallery.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"
#include "ui/widgets/PanelConfirmUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/UiLabels.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
    component->gameObject().SetActive(active);
}

}  // namespace

// The gallery, new game and confirmation references are left out because they may be absent; the
// code tests them for null at each use instead.
void MainController::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LoadingImg, "LoadingImg")
        .Need(PlayBtn, "PlayBtn")
        .Need(OptionBtn, "OptionBtn")
        .Need(AboutBtn, "AboutBtn")
        .Need(PanelOptions, "PanelOptions")
        .Need(PanelAbout, "PanelAbout")
        .Need(MusicSource, "MusicSource")
        .Need(ChangeLngBtn, "ChangeLngBtn")
        .Need(LngRusBtn, "LngRusBtn")
        .Need(LngEngBtn, "LngEngBtn")
        .Need(LngNameText, "LngNameText")
        .Need(LngNameBackText, "LngNameBackText")
        .Need(BigTitle, "BigTitle");
}

void MainController::Awake() {
    RuvaLife::Init();
    // The handler captures this, so it must not outlive the controller; OnDestroy replaces it with
    // an empty one.
    RuvaLife::ScreenInit([this] { BackPressed(); });
}

// The loading picture goes away last, after the texts, buttons and music have been set up behind
// it.
void MainController::Start() {
    _audio = gameObject().GetComponent<engine::AudioSource>();
    OnUpdateLanguage();
    PanelOptions->Init();
    SetMenuControlsActive(true);
    InitMusic();
    DisplayHelper::UpdateScreenSacle();
    RuvaLife::OnScreenLoaded();
    LoadingImg->AnimHide();
}

void MainController::Update() {
    RuvaLife::Tick();
}

void MainController::OnDestroy() {
    // The handler points at this scene; the next scene registers its own when it wakes.
    RuvaLife::ScreenInit({});
}

// Switches the menu's own controls together. The two optional buttons also need their condition to
// hold: a seen story page for the gallery, a completed game for the new game.
void MainController::SetMenuControlsActive(bool active) {
    SetActive(PlayBtn, active);
    SetActive(AboutBtn, active);
    SetActive(OptionBtn, active);
    SetActive(ChangeLngBtn, active);
    SetActive(LngNameText, active);
    SetActive(LngNameBackText, active);
    if (GalleryBtn != nullptr) {
        SetActive(GalleryBtn, active && !StoryGallery::SeenPages().empty());
    }
    if (NewGameBtn != nullptr) {
        SetActive(NewGameBtn, active && RuvaLife::UserState().IsGameCompleted());
    }
    // Must come after the switches above, because the placement reads which of the two buttons are
    // active.
    PlaceBottomRow();
}

// Works only when both buttons exist; with one missing, the other keeps the position it was built
// with.
void MainController::PlaceBottomRow() {
    if (GalleryBtn == nullptr || NewGameBtn == nullptr) {
        return;
    }
    // Both share the row either side of the middle; one alone stands in the centred column.
    const bool both =
        GalleryBtn->gameObject().activeSelf() && NewGameBtn->gameObject().activeSelf();
    for (ImageButtonUI* button : {GalleryBtn, NewGameBtn}) {
        auto* rect = button->gameObject().GetComponent<engine::UiRect>();
        // The left edge that centres the button on the column. A 200 unit wide button gets 384 -
        // 100 = 284.
        const float middle = kColumnMiddle - rect->size.x * 0.5f;
        const float side = button == GalleryBtn ? -1.0f : 1.0f;
        // With two 200 unit buttons the shift is 100 + 10 = 110, so they start at 174 and 394. The
        // left one ends at 374, which leaves the 20 unit gap centred on 384.
        rect->position.x = both ? middle + side * (rect->size.x * 0.5f + kRowGap * 0.5f) : middle;
    }
}

void MainController::SetFlagsActive(bool active) {
    SetActive(LngRusBtn, active);
    SetActive(LngEngBtn, active);
}

// A call while the panel is already open returns before the click sound, so repeated taps change
// nothing. The other show and hide methods guard themselves the same way.
void MainController::ShowOptions() {
    if (PanelOptions->IsShowed) {
        return;
    }
    SoundClickSmall();
    SetMenuControlsActive(false);
    SetFlagsActive(false);
    PanelOptions->Show();
}

void MainController::ShowAbout() {
    if (PanelAbout->IsShowed) {
        return;
    }
    SoundClickSmall();
    SetMenuControlsActive(false);
    SetFlagsActive(false);
    PanelAbout->Show();
}

void MainController::HideOptions() {
    if (!PanelOptions->IsShowed) {
        return;
    }
    SoundClickSmall();
    SetMenuControlsActive(true);
    // SetMenuControlsActive has just brought the language button back, and the flags stand in for
    // that button, so they must stay hidden.
    SetFlagsActive(false);
    PanelOptions->Hide();
}

void MainController::HideAbout() {
    if (!PanelAbout->IsShowed) {
        return;
    }
    SoundClickSmall();
    SetMenuControlsActive(true);
    SetFlagsActive(false);
    PanelAbout->Hide();
}

void MainController::ShowGallery() {
    if (PanelGallery == nullptr || PanelGallery->IsShowed) {
        return;
    }
    SoundClickSmall();
    SetMenuControlsActive(false);
    SetFlagsActive(false);
    PanelGallery->Open();
}

void MainController::HideGallery() {
    if (PanelGallery == nullptr || !PanelGallery->IsShowed) {
        return;
    }
    SoundClickSmall();
    PanelGallery->Hide();
    SetMenuControlsActive(true);
}

// Nothing is reset here; the work sits in the callback handed to the confirmation panel. Without
// that panel the call does nothing, so progress is never reset unasked.
void MainController::AskNewGame() {
    if (Confirm == nullptr) {
        return;
    }
    SoundClickSmall();
    Confirm->Ask(RuvaLife::Text("menu.new_game_question"), Caption::Of("menu.new_game"), [this] {
        // The reset comes before GoToMap so that the story is entered with the cleared progress.
        RuvaLife::ResetGame();
        GoToMap();
    });
}

void MainController::GoToMap() {
    LoadingImg->JustShow();
    RuvaLife::GoToStory();
}

// Swaps the language button for the two flags; SetLanguage swaps them back once a choice is made.
void MainController::ShowLanguageFlags() {
    SoundClickSmall();
    SetFlagsActive(true);
    SetActive(ChangeLngBtn, false);
}

void MainController::SetLanguage(int languageIndex) {
    SoundClickSmall();
    // The new language has to be set before OnUpdateLanguage, which reads its texts and title
    // picture from RuvaLife.
    RuvaLife::SetLanguage(languageIndex == 2 ? GameLanguages::English : GameLanguages::Russian);
    OnUpdateLanguage();
    SetFlagsActive(false);
    SetActive(ChangeLngBtn, true);
}

// Also called from Start, so the first display and a later change of language take the same path.
// Pointers in LanguagePictures are used unchecked and must be valid.
void MainController::OnUpdateLanguage() {
    PlayBtn->UpdateLanguage();
    for (ImageButtonUI* picture : LanguagePictures) {
        picture->UpdateLanguage();
    }
    PanelOptions->OnUpdateLanguage();
    PanelAbout->OnUpdateLanguage();
    if (PanelGallery != nullptr) {
        PanelGallery->OnUpdateLanguage();
    }
    if (GalleryBtn != nullptr) {
        GalleryBtn->UpdateLanguage();
    }
    if (NewGameBtn != nullptr) {
        NewGameBtn->UpdateLanguage();
    }
    SetLabels(LngNameBackText, LngNameText, RuvaLife::Text("menu.language_name"));
    UpdateBigTitle();
}

void MainController::UpdateBigTitle() {
    // Any language other than Russian gets the English title.
    BigTitle->sprite = RuvaLife::Language() == GameLanguages::Russian ? BigTitleRus : BigTitleEng;
}

// Applies the stored volume and the on/off setting to the music source. The options panel calls it
// again after each change to either, so it must stay repeatable.
void MainController::InitMusic() {
    // Both values are cast before the division to keep the fraction: a setting at half of
    // kMaxVolume gives 0.5, where whole numbers would give 0.
    MusicSource->volume = static_cast<float>(ComfortSettings::MusicVolume()) /
                          static_cast<float>(ComfortSettings::kMaxVolume);
    if (RuvaLife::MusicEnabled()) {
        MusicSource->Play();
    } else {
        MusicSource->Stop();
    }
}

void MainController::SoundClickSmall() {
    // A menu object without an audio source is allowed and simply stays silent.
    if (_audio != nullptr) {
        _audio->PlayOneShot(AudioClickSmall);
    }
}

// Handles one layer per press, from the topmost down. The settings are tested before the options
// because they open over them and the options panel stays shown underneath; with the tests
// swapped, back would close the options first. With nothing open, the press quits the game.
void MainController::BackPressed() {
    if (Confirm != nullptr && Confirm->IsShowed) {
        Confirm->OnCancel();
    } else if (PanelOptions->Settings != nullptr && PanelOptions->Settings->IsShowed) {
        PanelOptions->Settings->Back();
    } else if (PanelGallery != nullptr && PanelGallery->IsShowed) {
        HideGallery();
    } else if (PanelOptions->IsShowed) {
        HideOptions();
    } else if (PanelAbout->IsShowed) {
        HideAbout();
    } else {
        engine::Application::Quit();
    }
}

void MainController::OnScreenSizeChange() {
    DisplayHelper::UpdateScreenSacle();
}
