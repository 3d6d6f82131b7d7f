#include "scenes/StoryCaptionedEpisode.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void StoryCaptionedEpisode::InitStory(StoryController* controller, int storyNum) {
    const Captions c = GetCaptions();
    SetLabel(Story1Text1, RuvaLife::Text(c.text1));
    SetLabel(Story1Text2, RuvaLife::Text(c.text2));
    StoryEpisode::InitStory(controller, storyNum);
}
