/*
 * Names episode 2's two texts, which InitStory joins in one label.
 */
#include "scenes/StoryEpisode2.h"

StoryCaptionedEpisode::Captions StoryEpisode2::GetCaptions() const {
    return {"story.e2_caption1", "story.e2_caption2"};
}
