// The story scene driven through its next button and the back key: which episode shows,
// its captions, the page turn of the ending, and where the scene leads.
#include <filesystem>

#include "engine/core/Animator.h"
#include "framework/file_system/FileManager.h"
#include "scenes/ScreenFixture.h"
#include "scenes/StoryController.h"
#include "scenes/StoryEpisode.h"
#include "scenes/StoryEpisode8.h"
#include "state/RuvaLife.h"

namespace {

using screentest::ScreenTest;

// Opens the story scene at a chosen story number and language, then leaves it by the next button
// or the back key. The number picks the episode panel, and the panel decides the way out: ordinary
// episodes lead to the level, the two-page ending to the menu. Progress has to be set before the
// scene opens, which OpenStory takes care of. The tests read the panel by name, count loads of the
// stubbed level and look for the save file.
class StorySceneTest : public ScreenTest {
protected:
    // Opens the story scene with a story number and a language, as GoToStory would.
    void OpenStory(int storyNum, GameLanguages language = GameLanguages::English) {
        RuvaLife::SetLanguage(language);
        RuvaLife::UserState().StoryNum = storyNum;
        // The flag is already cleared when a player arrives here through Play, so the tests start
        // the same way.
        RuvaLife::UserState().InStory = false;
        Open(RuvaLife::kStoryScene);
    }
    // The one episode panel on screen, or an empty name.
    std::string ShownEpisode() {
        // Returns the lowest-numbered visible panel.
        for (int n = 1; n <= 8; ++n) {
            if (Visible("PanelStory" + std::to_string(n))) {
                return "PanelStory" + std::to_string(n);
            }
        }
        return {};
    }
};

struct EpisodeCase {
    int storyNum;
    GameLanguages language;
    const char* panel;
    const char* firstCaption;  // empty for picture-only pages
};

TEST_F(StorySceneTest, EachStoryNumberShowsItsEpisodeWithCaptionsInTheLanguage) {
    // Numbers past the last episode stay on the ending: 9 shows PanelStory8, like 8 does.
    const EpisodeCase cases[] = {
        {1, GameLanguages::English, "PanelStory1",
         "Richard has no job. He inherited a farm, and he lives a carefree life on its profits."},
        {2, GameLanguages::Russian, "PanelStory2",
         "Иван нарушил закон, проникнув на ферму, и правитель Харбос его арестовал."},
        {4, GameLanguages::English, "PanelStory4",
         "Once again, Harbos learns about the affairs of Rich. Someone betrayed him, and Rich "
         "was banished from the city."},
        {5, GameLanguages::English, "PanelStory5", ""},
        {6, GameLanguages::Russian, "PanelStory6", ""},
        {7, GameLanguages::Russian, "PanelStory7",
         "Общими силами они поймали Харбоса и посадили его в тюрьму. Отряд Силы распущен."},
        {8, GameLanguages::English, "PanelStory8",
         "Finally, Rich got his profit from the farm; his business is profitable again."},
        {9, GameLanguages::Russian, "PanelStory8",
         "Наконец-то Рич получил прибыль с фермы: его дело снова приносит доход."},
    };
    for (const EpisodeCase& c : cases) {
        SCOPED_TRACE(c.storyNum);
        OpenStory(c.storyNum, c.language);
        EXPECT_EQ(ShownEpisode(), c.panel);
        // An empty caption marks a picture-only page, such as episodes 5 and 6, and skips the text
        // check.
        if (*c.firstCaption != '\0') {
            // The ending keeps its captions one level deeper: "PanelStory8/Page1/Captions/Text1"
            // against "PanelStory1/Captions/Text1".
            const std::string page = c.storyNum >= 8 ? "/Page1" : "";
            EXPECT_EQ(TextOf(std::string(c.panel) + page + "/Captions/Text1"), c.firstCaption);
        }
        EXPECT_EQ(SpriteOf("NextBtn/Caption"),
                  c.language == GameLanguages::English ? "text:Next" : "text:Далее");
        EXPECT_FALSE(Visible("LoadingImg"));
    }
}

TEST_F(StorySceneTest, SecondCaptionsKeepTheirLineBreaks) {
    OpenStory(1);
    EXPECT_EQ(TextOf("PanelStory1/Captions/Text2"),
              "But one day the courier came without the money and said the farm was in "
              "trouble.\nRich sets off for the farm...");
}

TEST_F(StorySceneTest, OneTapOnAnOrdinaryEpisodeSavesAndOpensTheLevel) {
    for (int storyNum : {1, 5, 7}) {
        SCOPED_TRACE(storyNum);
        OpenStory(storyNum);
        // The load count and the save file are cleared each round, so the checks below prove this
        // round's tap and not an earlier one.
        levelLoads.clear();
        std::filesystem::remove(DataFile("sl.kfd"));
        ASSERT_TRUE(Tap("NextBtn"));
        EXPECT_EQ(levelLoads.size(), 1u);
        EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
        EXPECT_TRUE(std::filesystem::exists(DataFile("sl.kfd")));
    }
}

TEST_F(StorySceneTest, TheEndingTurnsItsPageOnTheFirstTapAndLeadsToTheMenuOnTheSecond) {
    OpenStory(8);
    auto& ending = Get<StoryEpisode8>();
    EXPECT_TRUE(Visible("PanelStory8/Page1"));
    EXPECT_FALSE(Visible("PanelStory8/Page2"));
    // Taken while the button is still on screen; after the first tap Find no longer returns it.
    const glm::vec2 next = CentreOf(*scene().Find("NextBtn"));

    ASSERT_TRUE(Tap("NextBtn"));
    EXPECT_EQ(ending.Step(), 2);
    EXPECT_EQ(ending.Anim->currentState(), "Step2");
    // The button hides as the page starts to turn, so a quick second tap cannot skip the last
    // page.
    EXPECT_FALSE(Visible("NextBtn"));
    // A tap where the button was, while the page turns, goes nowhere.
    TapAt(next);
    EXPECT_EQ(SceneIndex(), RuvaLife::kStoryScene);

    // Long enough for the page turn to end: the animator moves from "Step2" to "Page2" and the
    // button returns.
    Run(1.0);
    EXPECT_TRUE(Visible("NextBtn"));
    EXPECT_EQ(ending.Anim->currentState(), "Page2");
    EXPECT_FALSE(Visible("PanelStory8/Page1"));
    EXPECT_TRUE(Visible("PanelStory8/Page2"));
    EXPECT_EQ(TextOf("PanelStory8/Page2/TheEnd"), "THE END..");
    EXPECT_EQ(TextOf("PanelStory8/Page2/Captions/Text1"),
              "But who’s in power now? Nobody!\n\nSuddenly, Rich came up with an idea..");

    ASSERT_TRUE(Tap("NextBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
    // The ending goes to the menu without loading the level on the way, yet still saves.
    EXPECT_TRUE(levelLoads.empty());
    EXPECT_TRUE(std::filesystem::exists(DataFile("sl.kfd")));
}

TEST_F(StorySceneTest, TheNextButtonComesBackAfterOneSecond) {
    OpenStory(9);
    ASSERT_TRUE(Tap("NextBtn"));
    // 0.9 s is 45 frames of 0.02 s with the button still hidden; the 5 frames that follow complete
    // the second.
    Run(0.9);
    EXPECT_FALSE(Visible("NextBtn"));
    Run(0.1);
    EXPECT_TRUE(Visible("NextBtn"));
}

TEST_F(StorySceneTest, BackKeySkipsTheStoryFromAnyEpisode) {
    OpenStory(2);
    PressBack();
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    EXPECT_TRUE(std::filesystem::exists(DataFile("sl.kfd")));

    // On the ending, one back press leaves for the menu at once, without turning to the second
    // page.
    OpenStory(8);
    PressBack();
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
}

TEST_F(StorySceneTest, NoEpisodeForStoryNumberZeroAndTheFirstTapOpensTheLevel) {
    OpenStory(0);
    EXPECT_EQ(ShownEpisode(), "");
    // With no matching episode the controller holds null, and the next button must still lead on
    // to the level.
    EXPECT_EQ(Get<StoryController>().CurrentStory(), nullptr);
    ASSERT_TRUE(Tap("NextBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
}

// The whole way in from a new game: the menu's play button, the first episode, the level.
TEST_F(StorySceneTest, MenuPlayLeadsThroughTheFirstEpisodeToTheLevelByTapsAlone) {
    // No progress is set here, so the menu starts from a new game with the first episode due.
    Open(RuvaLife::kMenuScene);
    ASSERT_TRUE(Tap("PlayBtn"));
    Frame();
    EXPECT_EQ(ShownEpisode(), "PanelStory1");
    ASSERT_TRUE(Tap("NextBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
    // Memory goes back to the defaults before loading, so the cleared flag below must come from
    // the save file.
    RuvaLife::ResetGameDataToDefault();
    RuvaLife::LoadGame();
    EXPECT_FALSE(RuvaLife::UserState().InStory);
}

}  // namespace
