/*
 * Runs the world map: it prepares the play button, friend cards, level points and panels, then
 * passes the player on to the level or back to the menu. Awake puts the loading picture up and
 * Start takes it down when the scene is ready. Opening a panel disables the play button and
 * closing it enables the button again, unless the game is completed. The back key closes an open
 * panel first and otherwise leaves for the menu.
 */
#include "scenes/MapController.h"

#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/scene/RequiredRefs.h"
#include "scenes/LevelPointsPanelUI.h"
#include "scenes/PanelFriendUI.h"
#include "scenes/PanelLivesUI.h"
#include "scenes/PanelRateUI.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"
#include "ui/widgets/UiLabels.h"

void MapController::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LoadingImg, "LoadingImg")
        .Need(PlayBtn, "PlayBtn")
        .Need(TutorialBtn, "TutorialBtn")
        .Need(FriendTitleBackTxt, "FriendTitleBackTxt")
        .Need(FriendTitleTxt, "FriendTitleTxt")
        .Need(Friend1Btn, "Friend1Btn")
        .Need(Friend2Btn, "Friend2Btn")
        .Need(Friend3Btn, "Friend3Btn")
        .Need(Friend4Btn, "Friend4Btn")
        .Need(Friend5Btn, "Friend5Btn")
        .Need(PanelFriend, "PanelFriend")
        .Need(PointsPlace, "PointsPlace")
        .Need(PanelLives, "PanelLives")
        .Need(PanelRate, "PanelRate");
}

void MapController::Awake() {
    RuvaLife::Init();
    // The handler captures this and is cleared in OnDestroy, before it could reach a destroyed
    // controller.
    RuvaLife::ScreenInit([this] { BackPressed(); });
    LoadingImg->JustShow();
}

void MapController::Start() {
    // Fetched before InitRatePanel runs below, since that may open the rate panel at once and play
    // the click sound.
    _audio = gameObject().GetComponent<engine::AudioSource>();
    SetLabels(FriendTitleBackTxt, FriendTitleTxt, RuvaLife::Text("map.friends"));
    PlayBtn->UpdateLanguage();
    // A completed game has no level left to play; EnableMapControls repeats this test so that
    // closing a panel does not revive the button.
    if (RuvaLife::UserState().IsGameCompleted()) {
        PlayBtn->ButtonDeactive();
    }
    TutorialBtn->UpdateLanguage();
    for (ImageButtonUI* picture : LanguagePictures) {
        picture->UpdateLanguage();
    }
    PanelRate->Init();
    PointsPlace->Init();
    PanelLives->Init();
    // Must follow PanelRate->Init, because the panel may be shown right here.
    InitRatePanel();
    DisplayHelper::UpdateScreenSacle();
    RuvaLife::OnScreenLoaded();
    LoadingImg->AnimHide();
}

void MapController::Update() {
    RuvaLife::Tick();
}

void MapController::OnDestroy() {
    // The handler points at this scene; the next scene registers its own when it wakes.
    RuvaLife::ScreenInit({});
}

// Opens the request by itself only if the game is not yet rated, RateLastLevelNumOnMap agrees and
// the player is past world 1. In world 1 it never appears; from world 2 on the other two tests
// decide.
void MapController::InitRatePanel() {
    if (!RuvaLife::GetIsRate() && RuvaLife::RateLastLevelNumOnMap() &&
        RuvaLife::UserState().WorldNum > 1) {
        RuvaLife::RateShowed();
        ShowRatePanel();
    }
}

void MapController::PlayLevel() {
    GoToCurrentLevel();
}

// The flag is set on the first call and not cleared in this class, so a second tap during loading
// cannot start the level twice.
void MapController::GoToCurrentLevel() {
    if (_inRestartDo) {
        return;
    }
    _inRestartDo = true;
    LoadingImg->JustShow();
    RuvaLife::GoToLevel();
}

void MapController::GoToMain() {
    LoadingImg->JustShow();
    RuvaLife::GoToMenu();
}

void MapController::ShowFriend(int friendNum) {
    DisableMapControls();
    // The card is filled before Show, so it does not appear with the previous friend's data.
    PanelFriend->InitFriend(friendNum);
    SoundClickSmall();
    PanelFriend->Show();
}

void MapController::ShowLivesPanel() {
    DisableMapControls();
    // Clears the confirmation switches left on by an earlier visit before the panel is seen.
    PanelLives->PreShowInit();
    SoundClickSmall();
    PanelLives->Show();
}

void MapController::ShowRatePanel() {
    DisableMapControls();
    SoundClickSmall();
    PanelRate->Show();
}

void MapController::HideFriendPanel() {
    EnableMapControls();
    SoundClickSmall();
    PanelFriend->Hide();
}

void MapController::HideLivesPanel() {
    EnableMapControls();
    SoundClickSmall();
    PanelLives->Hide();
}

void MapController::HideRatePanel() {
    EnableMapControls();
    SoundClickSmall();
    PanelRate->Hide();
}

// The rating is recorded first and does not depend on whether a store page can be opened.
void MapController::HideRatePanelAndRated() {
    RuvaLife::SetGameAsRate();
    HideRatePanel();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. An empty StoreUrl gives npos and opens nothing.
    if (StoreUrl.rfind("https://", 0) == 0) {
        engine::Application::OpenURL(StoreUrl);
    }
}

void MapController::EnableMapControls() {
    if (!RuvaLife::UserState().IsGameCompleted()) {
        PlayBtn->ButtonActive();
    }
}

void MapController::DisableMapControls() {
    PlayBtn->ButtonDeactive();
}

// Closes through the Hide methods rather than the panels directly, so the play button is restored
// as well.
void MapController::BackPressed() {
    if (PanelFriend->IsShowed) {
        HideFriendPanel();
    } else if (PanelLives->IsShowed) {
        HideLivesPanel();
    } else if (PanelRate->IsShowed) {
        HideRatePanel();
    } else {
        GoToMain();
    }
}

void MapController::SoundClickSmall() {
    if (_audio != nullptr) {
        _audio->PlayOneShot(AudioClickSmall);
    }
}

void MapController::OnScreenSizeChange() {
    DisplayHelper::UpdateScreenSacle();
}
