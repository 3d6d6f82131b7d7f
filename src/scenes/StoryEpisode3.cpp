/*
 * Names episode 3's two texts, which InitStory joins in one label.
 */
#include "scenes/StoryEpisode3.h"

StoryCaptionedEpisode::Captions StoryEpisode3::GetCaptions() const {
    return {"story.e3_caption1", "story.e3_caption2"};
}
