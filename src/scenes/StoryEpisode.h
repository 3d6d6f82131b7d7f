// One episode of the story scene: a comic page with its captions. The story controller shows
// the episode of the current story number and asks it on every tap of the next button.
#pragma once

#include "engine/core/Component.h"

class StoryController;

class StoryEpisode : public engine::Component {
public:
    StoryController* Controller = nullptr;

    // Stores the controller and shows the episode.
    virtual void InitStory(StoryController* controller, int storyNum);
    // True when the episode is finished.
    virtual bool PressNext();
};
