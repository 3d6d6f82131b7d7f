/*
 * Shows the story page buttons according to what StoryGallery reports as seen, and replays the
 * chosen page.
 */
#include "scenes/PanelGalleryUI.h"

#include "engine/core/GameObject.h"
#include "state/RuvaLife.h"
#include "state/StoryGallery.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiLabels.h"

void PanelGalleryUI::Open() {
    Show();
    OnUpdateLanguage();
    for (std::size_t i = 0; i < PageBtns.size(); ++i) {
        // Pages count from 1, so button 0 asks for page 1. Asking at each opening picks up pages
        // seen since the last one.
        PageBtns[i]->gameObject().SetActive(StoryGallery::IsSeen(static_cast<int>(i) + 1));
    }
}

void PanelGalleryUI::OnUpdateLanguage() {
    SetLabels(TitleBackText, TitleText, RuvaLife::Text("menu.the_story"));
    for (ImageButtonUI* button : PageBtns) {
        button->UpdateLanguage();
    }
}

void PanelGalleryUI::ShowPage(int storyNum) {
    // The gallery stays open if the replay is refused.
    if (StoryGallery::Replay(storyNum)) {
        Hide();
    }
}
