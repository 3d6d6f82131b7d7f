/*
 * Names episode 4's two texts, which InitStory joins in one label.
 */
#include "scenes/StoryEpisode4.h"

StoryCaptionedEpisode::Captions StoryEpisode4::GetCaptions() const {
    return {"story.e4_caption1", "story.e4_caption2"};
}
