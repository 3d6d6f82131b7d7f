/*
 * Names episode 7's two texts, which InitStory joins in one label.
 */
#include "scenes/StoryEpisode7.h"

StoryCaptionedEpisode::Captions StoryEpisode7::GetCaptions() const {
    return {"story.e7_caption1", "story.e7_caption2"};
}
