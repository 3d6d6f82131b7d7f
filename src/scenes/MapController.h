// The world map's controller: the play button into the current level, the friend cards, the
// progress reset, and the request to rate the game once the player has come far enough.
// Its scene references are all required (see ListRequiredRefs); the map's builder fills them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class AudioSource;
class GameObject;
class UiText;
}  // namespace engine
class ImageButtonUI;
class LevelPointsPanelUI;
class LoadingImgUI;
class PanelFriendUI;
class PanelLivesUI;
class PanelRateUI;

class MapController : public engine::Component, public IRequiredRefs {
public:
    LoadingImgUI* LoadingImg = nullptr;
    ImageButtonUI* PlayBtn = nullptr;
    ImageButtonUI* TutorialBtn = nullptr;
    engine::UiText* FriendTitleBackTxt = nullptr;
    engine::UiText* FriendTitleTxt = nullptr;
    engine::GameObject* Friend1Btn = nullptr;
    engine::GameObject* Friend2Btn = nullptr;
    engine::GameObject* Friend3Btn = nullptr;
    engine::GameObject* Friend4Btn = nullptr;
    engine::GameObject* Friend5Btn = nullptr;
    PanelFriendUI* PanelFriend = nullptr;
    LevelPointsPanelUI* PointsPlace = nullptr;
    PanelLivesUI* PanelLives = nullptr;
    PanelRateUI* PanelRate = nullptr;
    engine::AudioClipRef AudioClickSmall;
    // The scene's other language pictures (button captions, the reset panel's heading).
    std::vector<ImageButtonUI*> LanguagePictures;
    // The app's store page. Empty: rating only records that the player rated; it is opened
    // only when it is an https address.
    std::string StoreUrl;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void PlayLevel();
    void GoToCurrentLevel();
    void GoToMain();
    void ShowFriend(int friendNum);
    void ShowLivesPanel();
    void ShowRatePanel();
    void HideFriendPanel();
    void HideLivesPanel();
    void HideRatePanel();
    // The rate button: remember the rating, close the request, open the store page.
    void HideRatePanelAndRated();
    void EnableMapControls();
    void DisableMapControls();
    void BackPressed();
    void SoundClickSmall();
    void OnScreenSizeChange();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitRatePanel();

    engine::AudioSource* _audio = nullptr;
    bool _inRestartDo = false;
};
