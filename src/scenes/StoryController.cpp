#include "scenes/StoryController.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "framework/helpers/DisplayHelper.h"
#include "scenes/StoryEpisode1.h"
#include "scenes/StoryEpisode2.h"
#include "scenes/StoryEpisode3.h"
#include "scenes/StoryEpisode4.h"
#include "scenes/StoryEpisode5.h"
#include "scenes/StoryEpisode6.h"
#include "scenes/StoryEpisode7.h"
#include "scenes/StoryEpisode8.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"

void StoryController::Awake() {
    RuvaLife::Init();
    RuvaLife::ScreenInit([this] { BackPressed(); });
    if (LoadingImg != nullptr) {
        LoadingImg->JustShow();
    }
}

void StoryController::Start() {
    InitStory(RuvaLife::UserState.StoryNum);
    if (NextBtn != nullptr) {
        NextBtn->UpdateLanguage();
    }
    DisplayHelper::UpdateScreenSacle();
    RuvaLife::OnScreenLoaded();
    if (LoadingImg != nullptr) {
        LoadingImg->AnimHide();
    }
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
    if (_currentStory == nullptr || _currentStory->PressNext()) {
        GoToLevel();
    } else {
        PausePressReaction();
    }
}

void StoryController::PausePressReaction() {
    if (NextBtn != nullptr) {
        NextBtn->ButtonDeactive();
    }
    _nextButtonAnim = true;
    _nextButtonAnimTime = 0.0f;
}

void StoryController::PressActivation() {
    if (NextBtn != nullptr) {
        NextBtn->ButtonActive();
    }
    _nextButtonAnim = false;
}

void StoryController::GoToLevel() {
    if (LoadingImg != nullptr) {
        LoadingImg->JustShow();
    }
    RuvaLife::SaveGame();
    if (RuvaLife::UserState.IsGameCompleted()) {
        RuvaLife::GoToMenu();
    } else {
        RuvaLife::GoToLevel();
    }
}

void StoryController::BackPressed() {
    GoToLevel();
}

void StoryController::OnScreenSizeChange() {
    DisplayHelper::UpdateScreenSacle();
}
