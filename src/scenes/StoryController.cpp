/*
 * Runs one story episode from scene load to exit. Start picks the number, a gallery replay before
 * the saved story number, and InitStory keeps the matching panel in _currentStory. A press of the
 * next button asks that panel whether it is finished: if so the scene leaves through GoToLevel, if
 * not the button is switched off and Update adds up frame time until it comes back on.
 */
#include "scenes/StoryController.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/scene/RequiredRefs.h"
#include "scenes/StoryEpisode1.h"
#include "scenes/StoryEpisode2.h"
#include "scenes/StoryEpisode3.h"
#include "scenes/StoryEpisode4.h"
#include "scenes/StoryEpisode5.h"
#include "scenes/StoryEpisode6.h"
#include "scenes/StoryEpisode7.h"
#include "scenes/StoryEpisode8.h"
#include "state/RuvaLife.h"
#include "state/StoryGallery.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"

void StoryController::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(LoadingImg, "LoadingImg").Need(NextBtn, "NextBtn");
}

void StoryController::Awake() {
    RuvaLife::Init();
    RuvaLife::ScreenInit([this] { BackPressed(); });
    LoadingImg->JustShow();
}

void StoryController::Start() {
    const int replay = StoryGallery::ReplayNum();
    InitStory(replay > 0 ? replay : RuvaLife::UserState().StoryNum);
    NextBtn->UpdateLanguage();
    DisplayHelper::UpdateScreenSacle();
    RuvaLife::OnScreenLoaded();
    LoadingImg->AnimHide();
}

void StoryController::Update() {
    RuvaLife::Tick();
    if (!_nextButtonAnim) {
        return;
    }
    _nextButtonAnimTime += engine::Time::deltaTime();
    if (_nextButtonAnimTime >= _nextButtonAnimTimeTotal) {
        PressActivation();
    }
}

void StoryController::OnDestroy() {
    // The handler points at this scene; the next scene registers its own when it wakes.
    RuvaLife::ScreenInit({});
}

// Numbers past the last panel share the ending: 12 becomes min(12, 8) - 1 = 7, which is
// PanelStory8. The check for numbers below 1 keeps the index from going negative.
StoryEpisode* StoryController::Episode(int storyNum) const {
    const std::array<StoryEpisode*, 8> episodes{PanelStory1, PanelStory2, PanelStory3, PanelStory4,
                                                PanelStory5, PanelStory6, PanelStory7, PanelStory8};
    if (storyNum < 1) {
        return nullptr;
    }
    return episodes[std::min(storyNum, 8) - 1];
}

void StoryController::InitStory(int storyNum) {
    _currentStory = Episode(storyNum);
    if (_currentStory != nullptr) {
        _currentStory->InitStory(this, storyNum);
    }
}

void StoryController::PressNext() {
    // Without a panel there is no page to turn, so the press leaves at once.
    if (_currentStory == nullptr || _currentStory->PressNext()) {
        GoToLevel();
    } else {
        PausePressReaction();
    }
}

void StoryController::PausePressReaction() {
    NextBtn->ButtonDeactive();
    _nextButtonAnim = true;
    // Counting from zero gives each pause its full second, longer than the 0.8 seconds episode 8
    // takes to turn its page.
    _nextButtonAnimTime = 0.0f;
}

void StoryController::PressActivation() {
    NextBtn->ButtonActive();
    _nextButtonAnim = false;
}

void StoryController::GoToLevel() {
    LoadingImg->JustShow();
    if (StoryGallery::ReplayNum() > 0) {
        // A page seen again from the menu: back there, with the progress untouched.
        StoryGallery::EndReplay();
        RuvaLife::GoToMenu();
        return;
    }
    RuvaLife::SaveGame();
    if (RuvaLife::UserState().IsGameCompleted()) {
        RuvaLife::GoToMenu();
    } else {
        RuvaLife::GoToLevel();
    }
}

void StoryController::BackPressed() {
    // Leaving early takes the same exit as a finished episode, so the game is saved here too
    // unless a replay is on.
    GoToLevel();
}

void StoryController::OnScreenSizeChange() {
    DisplayHelper::UpdateScreenSacle();
}
