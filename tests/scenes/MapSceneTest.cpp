// The world map driven through its buttons and the back key: friend cards, the play button,
// the guarded progress reset and the rating request with its store page.
#include "engine/core/Preferences.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "scenes/LevelPointsPanelUI.h"
#include "scenes/MapController.h"
#include "scenes/PanelFriendUI.h"
#include "scenes/PanelLivesUI.h"
#include "scenes/PanelRateUI.h"
#include "scenes/ScreenFixture.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

using screentest::ScreenTest;

// Drives the world map by taps, direct MapController calls and the back key, then checks what is
// visible, the texts and sprites, the stored progress and the index of the open scene. Progress in
// RuvaLife and values in PlayerPrefs outlive an opened scene, so a test sets them first and opens
// the map again to see a change take effect. The rating request compares one visit with the one
// before, which is why its tests open the map at least twice.
class MapSceneTest : public ScreenTest {
protected:
    void OpenMap() { Open(kMapScene); }
    // A second visit of the run after the player reached world 2: the request shows.
    void OpenMapWithRateRequest() {
        // This visit gives the next one a world number to compare with. Without it, world 2 would
        // be met on a first visit, and a first visit does not ask.
        OpenMap();
        RuvaLife::UserState().WorldNum = 2;
        OpenMap();
        // A failed ASSERT leaves only the function it stands in, and that function must return
        // void. The calling test would still go on to its next line.
        ASSERT_TRUE(Get<PanelRateUI>().IsShowed);
    }
};

TEST_F(MapSceneTest, StartsWithTheHeadingThePlayButtonAndTheMarkerOnTheFirstPoint) {
    OpenMap();
    EXPECT_FALSE(Visible("LoadingImg"));
    EXPECT_EQ(TextOf("FriendTitleTxt"), "Friends");
    EXPECT_EQ(TextOf("FriendTitleTxtBack"), "Friends");
    EXPECT_EQ(SpriteOf("PlayBtn/Caption"), "text:Play");
    EXPECT_TRUE(Visible("PlayBtn"));
    auto& strip = Get<LevelPointsPanelUI>();
    const glm::vec4 point = strip.PointLevel[0]->WorldRect();
    const glm::vec4 marker = strip.CurrentPoint->WorldRect();
    // Compares centres, since the two rectangles may differ in size: x and y are a corner, z the
    // width and w the height. A point at x 100 with width 40 and a marker at x 105 with width 30
    // both centre on 120.
    EXPECT_FLOAT_EQ(marker.x + marker.z / 2, point.x + point.z / 2);
    EXPECT_FLOAT_EQ(marker.y + marker.w / 2, point.y + point.w / 2);
}

TEST_F(MapSceneTest, FriendPortraitsOpenTheirCardsInTheLanguage) {
    RuvaLife::SetLanguage(GameLanguages::Russian);
    OpenMap();
    EXPECT_EQ(TextOf("FriendTitleTxt"), "Друзья");
    ASSERT_TRUE(Tap("Friend3Btn"));
    EXPECT_TRUE(Visible("PanelFriend"));
    EXPECT_FALSE(Visible("PlayBtn"));
    EXPECT_EQ(TextOf("PanelFriend/Title"), "Зайчишка");
    EXPECT_EQ(TextOf("PanelFriend/TitleBack"), "Зайчишка");
    EXPECT_EQ(TextOf("PanelFriend/DescText"),
              "Очень трусливый, но добрый друг. Любит помогать всем вокруг… если не испугается.");
    EXPECT_EQ(SpriteOf("PanelFriend/PhotoImg"), "portrait:friend3");
    ASSERT_TRUE(Tap("PanelFriend/CloseBtn"));
    EXPECT_FALSE(Visible("PanelFriend"));
    EXPECT_TRUE(Visible("PlayBtn"));

    // The language changes while the map stays open, so the card has to pick its texts when it is
    // shown, not when the scene is built.
    RuvaLife::SetLanguage(GameLanguages::English);
    ASSERT_TRUE(Tap("Friend1Btn"));
    EXPECT_EQ(TextOf("PanelFriend/Title"), "Poppik");
}

TEST_F(MapSceneTest, AnUnknownFriendShowsANamelessCardWithoutPortrait) {
    for (GameLanguages language : {GameLanguages::English, GameLanguages::Russian}) {
        // Set before the map opens, so each pass builds its scene in the language under test.
        RuvaLife::Language() = language;
        OpenMap();
        // A known friend fills the card first. The empty description and portrait checked below
        // must then come from ShowFriend(6) clearing them, not from a card that was never filled.
        ASSERT_TRUE(Tap("Friend2Btn"));
        Get<MapController>().HideFriendPanel();
        Get<MapController>().ShowFriend(6);
        EXPECT_EQ(TextOf("PanelFriend/Title"),
                  language == GameLanguages::English ? "Friend" : "Друг");
        EXPECT_EQ(TextOf("PanelFriend/DescText"), "");
        engine::UiImage* photo =
            scene().Find("PanelFriend/PhotoImg")->GetComponent<engine::UiImage>();
        // Both are checked: the old portrait's name must be gone and the image itself switched
        // off.
        EXPECT_EQ(photo->sprite, "");
        EXPECT_FALSE(photo->enabled());
    }
}

TEST_F(MapSceneTest, ACompletedGameHasNoPlayButtonEvenAfterAPanelCloses) {
    // At story number 8 the map opens without a play button. Closing a friend card normally brings
    // the button back, so that path has to respect the finished game too.
    RuvaLife::UserState().StoryNum = 8;
    OpenMap();
    EXPECT_FALSE(Visible("PlayBtn"));
    ASSERT_TRUE(Tap("Friend1Btn"));
    ASSERT_TRUE(Tap("PanelFriend/CloseBtn"));
    EXPECT_FALSE(Visible("PlayBtn"));
}

TEST_F(MapSceneTest, PlayOpensTheLevelOnceForTwoFastCalls) {
    OpenMap();
    Get<MapController>().PlayLevel();
    EXPECT_TRUE(Visible("LoadingImg"));
    // No frame has run since the first call, so the map is still the open scene and the controller
    // still takes calls. The second one must add neither a level load nor an analytics event.
    Get<MapController>().PlayLevel();
    Frame();
    EXPECT_EQ(levelLoads.size(), 1u);
    EXPECT_EQ(AnalyticsEvents(), 1);
}

TEST_F(MapSceneTest, PlayButtonTapOpensTheLevel) {
    OpenMap();
    ASSERT_TRUE(Tap("PlayBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kLevelScene);
}

TEST_F(MapSceneTest, ReopeningTheResetPanelTurnsItsSwitchesOff) {
    OpenMap();
    ASSERT_TRUE(Tap("ResetBtn"));
    ASSERT_TRUE(Tap("PanelLives/Check1Btn"));
    ASSERT_TRUE(Tap("PanelLives/Check2Btn"));
    auto& panel = Get<PanelLivesUI>();
    EXPECT_TRUE(panel.Check2Btn->IsOn());
    // Closed with two switches still on, so the next opening has something to turn off.
    ASSERT_TRUE(Tap("PanelLives/CloseBtn"));
    EXPECT_TRUE(Visible("PlayBtn"));
    ASSERT_TRUE(Tap("ResetBtn"));
    for (ToggleImageButtonUI* t :
         {panel.Check1Btn, panel.Check2Btn, panel.Check3Btn, panel.ResetBtn}) {
        EXPECT_FALSE(t->IsOn());
    }
    // A caption sprite is "text:" followed by its words, as in "text:Play". The bare prefix means
    // the switch shows no mark.
    EXPECT_EQ(SpriteOf("PanelLives/Check1Btn/Mark"), "text:");
}

TEST_F(MapSceneTest, ConfirmedResetRestartsTheGameWithTheFirstEpisode) {
    RuvaLife::UserState().StoryNum = 4;
    RuvaLife::UserState().InStory = false;
    OpenMap();
    ASSERT_TRUE(Tap("ResetBtn"));
    ASSERT_TRUE(Tap("PanelLives/ResetBtn"));
    // The reset button was tapped with none of the three switches on, so the progress must be
    // untouched.
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 4);
    // Turned on in the order 1, 3, 2, so the guard may not depend on the switches being taken by
    // number.
    for (const char* check : {"Check1Btn", "Check3Btn", "Check2Btn"}) {
        ASSERT_TRUE(Tap(std::string("PanelLives/") + check));
    }
    ASSERT_TRUE(Tap("PanelLives/ResetBtn"));
    EXPECT_EQ(RuvaLife::UserState().StoryNum, 1);
    EXPECT_EQ(SceneIndex(), RuvaLife::kStoryScene);
}

// The world number goes 3, 3, 4, 5 over four visits. The first has nothing to compare with, the
// second sees no growth, the third sees 3 become 4 and asks, and the fourth stays quiet although
// the world grew again, because the request has already been shown.
TEST_F(MapSceneTest, TheRatingRequestWaitsForASecondVisitAfterTheWorldGrew) {
    RuvaLife::UserState().WorldNum = 3;
    OpenMap();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
    OpenMap();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
    RuvaLife::UserState().WorldNum = 4;
    OpenMap();
    EXPECT_TRUE(Get<PanelRateUI>().IsShowed);
    EXPECT_EQ(TextOf("PanelRate/Title"), "Rate us");
    EXPECT_EQ(TextOf("PanelRate/DescText"),
              "We noticed that you like the game. If you don't mind, please rate it in the "
              "store.\nThank you!");
    EXPECT_FALSE(Visible("PlayBtn"));
    RuvaLife::UserState().WorldNum = 5;
    OpenMap();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
}

TEST_F(MapSceneTest, WorldOneNeverAsksForARating) {
    OpenMap();
    // The same two visits as in OpenMapWithRateRequest, with world 1 in place of 2.
    RuvaLife::UserState().WorldNum = 1;
    OpenMap();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
}

TEST_F(MapSceneTest, RatingWithoutAStorePageOnlyRecordsIt) {
    OpenMapWithRateRequest();
    ASSERT_TRUE(Tap("PanelRate/RateBtn"));
    // This key is what later keeps a rated game from being asked again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    EXPECT_FALSE(Visible("PanelRate"));
    EXPECT_TRUE(Visible("PlayBtn"));
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(MapSceneTest, TheStorePageOpensOnlyWhenItIsAnHttpsAddress) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://store.example/app?id=ruva", true},
                          {"http://store.example/app", false},
                          {"javascript:alert(1)", false},
                          {"https://store.example/app; rm -rf ~", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each pass ends with the rating recorded, and a rated game is not asked. Without a new
        // run and the key removed, the request would not show from the second case on.
        NewGameRun();
        engine::PlayerPrefs::DeleteKey("RateUs");
        RuvaLife::Init();
        openedUrls.clear();
        // Must follow NewGameRun, which makes the game state again and would drop an address set
        // earlier.
        GameState::Current().rating.storeUrl = c.url;
        OpenMapWithRateRequest();
        ASSERT_TRUE(Tap("PanelRate/RateBtn"));
        EXPECT_EQ(openedUrls.size(), c.opened ? 1u : 0u);
        // The rating counts even when the address was refused and no page opened.
        EXPECT_TRUE(RuvaLife::GetIsRate());
    }
}

TEST_F(MapSceneTest, ARatedGameIsNeverAskedAgain) {
    engine::PlayerPrefs::SetInt("RateUs", 1);
    OpenMap();
    RuvaLife::UserState().WorldNum = 2;
    OpenMap();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
}

TEST_F(MapSceneTest, BackKeyClosesOnePanelPerPressThenReturnsToTheMenu) {
    OpenMapWithRateRequest();
    auto& map = Get<MapController>();
    // With the request already up, this puts three panels on the map: rate, lives, friend. Back
    // closes them in the reverse order, one a press, and only the fourth press leaves the map.
    map.ShowLivesPanel();
    map.ShowFriend(2);
    PressBack();
    EXPECT_FALSE(Get<PanelFriendUI>().IsShowed);
    EXPECT_TRUE(Get<PanelLivesUI>().IsShowed);
    PressBack();
    EXPECT_FALSE(Get<PanelLivesUI>().IsShowed);
    EXPECT_TRUE(Get<PanelRateUI>().IsShowed);
    PressBack();
    EXPECT_FALSE(Get<PanelRateUI>().IsShowed);
    EXPECT_EQ(SceneIndex(), kMapScene);
    PressBack();
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
}

TEST_F(MapSceneTest, TheMenuButtonLeadsToTheMainMenu) {
    OpenMap();
    // On the map this button leads to the menu, whatever its name suggests.
    ASSERT_TRUE(Tap("TutorialBtn"));
    EXPECT_EQ(SceneIndex(), RuvaLife::kMenuScene);
}

}  // namespace
