// The story again from the menu: the gallery of the pages seen, a page shown again without
// touching the progress, and the new game behind one question once the story has ended.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/MainController.h"
#include "scenes/PanelGalleryUI.h"
#include "scenes/ScreenFixture.h"
#include "scenes/StoryController.h"
#include "scenes/StoryEpisode.h"
#include "state/RuvaLife.h"
#include "state/StoryGallery.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelConfirmUI.h"

namespace {

using screentest::ScreenTest;

// Checks what the menu offers from a saved story: the gallery of pages already seen and the new
// game after the ending. OpenMenuAt writes the progress and saves it before the menu opens, so the
// scene is built from that state. The tests then tap through the gallery or the confirmation into
// the story scene and compare the progress, and in the replay test the save file's time, with what
// stood before.
class StoryAgainTest : public ScreenTest {
protected:
    // Progress of a player whose story stands at `storyNum`, saved, and the menu opened.
    void OpenMenuAt(int storyNum, bool inStory) {
        RuvaLife::UserState().StoryNum = storyNum;
        RuvaLife::UserState().InStory = inStory;
        RuvaLife::SaveGame();
        Open(RuvaLife::kMenuScene);
    }
    // Gives the page numbers of the buttons on screen, counted from 1: index 0 in PageBtns is page
    // 1.
    std::vector<int> GalleryButtons() {
        std::vector<int> shown;
        const auto& buttons = Get<PanelGalleryUI>().PageBtns;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->gameObject().activeInHierarchy()) {
                shown.push_back(static_cast<int>(i) + 1);
            }
        }
        return shown;
    }
};

TEST_F(StoryAgainTest, ANewPlayerHasNoGalleryAndNoNewGame) {
    // Episode 1 is still due, so no page has been seen yet.
    OpenMenuAt(1, true);
    EXPECT_FALSE(Visible("GalleryBtn"));
    EXPECT_FALSE(Visible("NewGameBtn"));
}

TEST_F(StoryAgainTest, TheGalleryHoldsOnlyThePagesSeen) {
    struct Case {
        int storyNum;
        bool inStory;
        std::vector<int> seen;
    };
    // An episode that is due has not been seen: story 3 with inStory true gives pages 1 and 2,
    // with false it gives 1 to 3.
    const Case cases[] = {{1, false, {1}},
                          {3, true, {1, 2}},
                          {3, false, {1, 2, 3}},
                          {8, false, {1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storyNum);
        OpenMenuAt(c.storyNum, c.inStory);
        ASSERT_TRUE(Tap("GalleryBtn"));
        EXPECT_EQ(GalleryButtons(), c.seen);
        // One past the last seen page must be refused; for story 8 that is 9, beyond the last
        // page.
        EXPECT_FALSE(StoryGallery::Replay(c.seen.back() + 1)) << "an unseen page stays shut";
    }
}

TEST_F(StoryAgainTest, APageSeenAgainReturnsToTheMenuWithTheProgressUntouched) {
    OpenMenuAt(3, true);
    ASSERT_TRUE(Tap("GalleryBtn"));
    ASSERT_TRUE(Tap("PanelGallery/Page2Btn"));
    Frame();
    ASSERT_EQ(SceneIndex(), RuvaLife::kStoryScene);
    EXPECT_EQ(Get<StoryController>().CurrentStory()->gameObject().name(), "PanelStory2");
    // Taken while the replayed page is open, so the comparison below shows that leaving it writes
    // no save.
    const auto saved = std::filesystem::last_write_time(DataFile("sl.kfd"));
    PressBack();
    Frame();
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
    // Leaving an ordinary episode opens the level; a replayed page must return to the menu
    // instead.
    EXPECT_TRUE(levelLoads.empty());
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 3);
    EXPECT_TRUE(RuvaLife::UserState().InStory) << "the due episode is still due";
    EXPECT_EQ(std::filesystem::last_write_time(DataFile("sl.kfd")), saved);

    // Play still plays the story where it stands.
    ASSERT_TRUE(Tap("PlayBtn"));
    Frame();
    // The replay of page 2 left no trace: Play shows episode 3, the one that is due.
    EXPECT_EQ(Get<StoryController>().CurrentStory()->gameObject().name(), "PanelStory3");
}

TEST_F(StoryAgainTest, NewGameAsksOnceCancelKeepsTheEndedStoryConfirmStartsAfresh) {
    OpenMenuAt(8, false);
    ASSERT_TRUE(Visible("NewGameBtn"));
    ASSERT_TRUE(Tap("NewGameBtn"));
    // Points into the menu scene, so it is used only before the confirming tap, which replaces
    // that scene.
    PanelConfirmUI& confirm = *Get<MainController>().Confirm;
    ASSERT_TRUE(confirm.IsShowed);
    ASSERT_TRUE(Tap("NewGameConfirm/CancelBtn"));
    EXPECT_FALSE(confirm.IsShowed);
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 8);
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);

    ASSERT_TRUE(Tap("NewGameBtn"));
    ASSERT_TRUE(Tap("NewGameConfirm/ConfirmBtn"));
    Frame();
    // Confirming resets the progress and goes straight into the first episode, without a second
    // tap on Play.
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 1);
    EXPECT_EQ(RuvaLife::UserState().EpisodeNum, 1);
    ASSERT_EQ(SceneIndex(), RuvaLife::kStoryScene);
    EXPECT_EQ(Get<StoryController>().CurrentStory()->gameObject().name(), "PanelStory1");
}

}  // namespace
