/*
 * Asks the derived episode for its texts, fills both captions, and only then lets the base class
 * make the page visible.
 */
#include "scenes/StoryCaptionedEpisode.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void StoryCaptionedEpisode::InitStory(StoryController* controller, int storyNum) {
    const Captions c = GetCaptions();
    SetLabel(Story1Text1, RuvaLife::GetString(c.text1En, c.text1Ru));
    SetLabel(Story1Text2, RuvaLife::GetString(c.text2En, c.text2Ru));
    StoryEpisode::InitStory(controller, storyNum);
}
