// The story scene's controller (scene 1): shows the episode of the current story number,
// pauses the next button while a page turns, then saves and leads on to the level (or, once
// the game is completed, to the main menu); a page asked for again from the menu's gallery
// is shown and leads back to the menu without saving. The loading picture and the next button are
// required; an episode panel may be absent.
#pragma once

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

class ImageButtonUI;
class LoadingImgUI;
class StoryEpisode;
class StoryEpisode1;
class StoryEpisode2;
class StoryEpisode3;
class StoryEpisode4;
class StoryEpisode5;
class StoryEpisode6;
class StoryEpisode7;
class StoryEpisode8;

class StoryController : public engine::Component, public IRequiredRefs {
public:
    LoadingImgUI* LoadingImg = nullptr;
    ImageButtonUI* NextBtn = nullptr;
    StoryEpisode1* PanelStory1 = nullptr;
    StoryEpisode2* PanelStory2 = nullptr;
    StoryEpisode3* PanelStory3 = nullptr;
    StoryEpisode4* PanelStory4 = nullptr;
    StoryEpisode5* PanelStory5 = nullptr;
    StoryEpisode6* PanelStory6 = nullptr;
    StoryEpisode7* PanelStory7 = nullptr;
    StoryEpisode8* PanelStory8 = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // 1 to 7 choose their episode, 8 and above the ending, 0 and below none.
    void InitStory(int storyNum);
    // The next button: ends the episode or waits for its page to turn.
    void PressNext();
    // Space, Return and the right arrow turn the page as Next does.
    static bool NextKeyPressed();
    void PausePressReaction();
    void PressActivation();
    // Saves the game and leaves for the level, or for the menu once the game is completed.
    void GoToLevel();
    void BackPressed();
    void OnScreenSizeChange();
    StoryEpisode* CurrentStory() const { return _currentStory; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    StoryEpisode* Episode(int storyNum) const;

    StoryEpisode* _currentStory = nullptr;
    bool _nextButtonAnim = false;
    float _nextButtonAnimTimeTotal = 1.0f;
    float _nextButtonAnimTime = 0.0f;
};
