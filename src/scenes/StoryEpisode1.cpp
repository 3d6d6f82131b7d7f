/*
 * Names episode 1's two texts, which InitStory joins in one label.
 */
#include "scenes/StoryEpisode1.h"

StoryCaptionedEpisode::Captions StoryEpisode1::GetCaptions() const {
    return {"story.e1_caption1", "story.e1_caption2"};
}
