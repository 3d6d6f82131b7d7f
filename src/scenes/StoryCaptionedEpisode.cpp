#include "scenes/StoryCaptionedEpisode.h"

#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

void StoryCaptionedEpisode::InitStory(StoryController* controller, int storyNum) {
    const Captions c = GetCaptions();
    // One label holds both paragraphs, a blank line apart, so the second follows the first
    // however many lines the first takes in either language.
    SetLabel(Story1Text1, RuvaLife::Text(c.text1) + "\n\n" + RuvaLife::Text(c.text2));
    SetLabel(Story1Text2, "");
    StoryEpisode::InitStory(controller, storyNum);
}
