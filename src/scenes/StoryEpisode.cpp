/*
 * The default episode: InitStory makes it visible and the first press finishes it.
 */
#include "scenes/StoryEpisode.h"

#include "engine/core/GameObject.h"

void StoryEpisode::InitStory(StoryController* controller, int /*storyNum*/) {
    Controller = controller;
    gameObject().SetActive(true);
}

bool StoryEpisode::PressNext() {
    return true;
}
