// A one-page episode with two captions (episodes 1 to 4 and 7); each episode gives its texts.
#pragma once

#include <string>

#include "scenes/StoryEpisode.h"

namespace engine {
class UiText;
}

class StoryCaptionedEpisode : public StoryEpisode {
public:
    engine::UiText* Story1Text1 = nullptr;
    engine::UiText* Story1Text2 = nullptr;

    // Fills both captions in the current language, then shows the episode.
    void InitStory(StoryController* controller, int storyNum) override;

protected:
    // The keys of the two captions' texts.
    struct Captions {
        std::string text1, text2;
    };
    virtual Captions GetCaptions() const = 0;
};
