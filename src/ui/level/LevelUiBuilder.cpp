/*
 * Builds the level's interface in code, on canvases for the HUD, the darkening, the panels and the
 * loading picture. Build makes a short-lived Builder whose Run calls one step per part; a step
 * creates the objects, fills the public references of their component and stores a pointer to it
 * for later. Later steps read what earlier ones stored, so their order matters. At the end
 * Subscribe registers the listeners, and Build gives the action panel to the task controller.
 * Positions are top-left corners on a layout 768 units wide, with y growing downwards.
 */
#include "ui/level/LevelUiBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "framework/helpers/DisplayHelper.h"
#include "level/ILevelActions.h"
#include "level/LevelEvents.h"
#include "tasks/TaskController.h"
#include "ui/level/ActionArrowUI.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/ActionButtonPanelUI.h"
#include "ui/level/ActionCoinsUI.h"
#include "ui/level/ActionHeroChangeUI.h"
#include "ui/level/ActionInventoryItemCellUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionMoneyUI.h"
#include "ui/level/ActionTaskDialogMsgBoardUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/ActionTimeUI.h"
#include "ui/level/LevelComfortsBuilder.h"
#include "ui/level/LevelUiAnimations.h"
#include "ui/level/LevelUiFactory.h"
#include "ui/level/LevelUiPanels.h"
#include "ui/level/LevelUiTexts.h"
#include "ui/level/NoticeLifeUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelControlTypeUI.h"
#include "ui/level/PanelIntroUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTownMapUI.h"
#include "ui/level/PanelTutorialUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/DarkerUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"
#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/TurnPhoneUI.h"

namespace {

using Kind = UiMotionUI::Kind;
using S = UiStyle;
using T = LevelUiTexts;

// The canvas orders put the darkening between the HUD and the panels: it can cover the HUD while
// an open window stays clear. The loading picture goes above all three.
constexpr int kHudOrder = 10;
constexpr int kDarkOrder = 15;
constexpr int kPanelOrder = 20;
constexpr int kLoadingOrder = 100;
constexpr float kKeySlot = 64.0f;
// The HUD's round buttons at the top: big enough for a thumb on a phone, a finger apart.
constexpr float kTopButton = 100.0f;
constexpr float kTopButtonGap = 28.0f;
constexpr int kInventoryColumns = 3;
constexpr int kInventoryRows = 3;

// The slots start with the first sprite; the second is handed to PanelActionUI as
// KeyCollectedSprite for a key that has been found.
const std::string kKeyEmpty = "hud-key-slot";
const std::string kKeyFull = "hud-key-gold";

// Builds one part of the interface after another, then subscribes them to the level.
class Builder {
public:
    Builder(engine::Scene& scene, ILevelActions& level)
        : f(scene),
          c(level),
          hud(f.Canvas("LevelHudCanvas", kHudOrder)),
          panels(f.Canvas("LevelPanelsCanvas", kPanelOrder)) {}

    LevelUiPanels Run(bool withTutorial);

private:
    void BuildTopBar(PanelActionUI& action);
    void BuildKeysAndNotices(PanelActionUI& action);
    void BuildBottomBar(PanelActionUI& action);
    void BuildTaskPanel(PanelActionUI& action);
    void BuildDialog(ActionTaskUI& tasks);
    ActionTaskDialogMsgBoardUI& BuildBoard(engine::GameObject& parent, const std::string& name);
    void BuildInventory(PanelActionUI& action);
    void BuildQuestLog(PanelActionUI& action);
    void BuildIntro();
    void BuildTutorial();
    void BuildPause();
    // The town map window, its HUD button and its button in the pause panel.
    void BuildTownMap(PanelActionUI& action);
    void BuildControls();
    void BuildLose();
    void BuildWin();
    void BuildDarkerAndLoading(PanelActionUI& action);
    void Subscribe();
    // A centred window card with a close cross in its corner.
    engine::GameObject& Card(const std::string& name, glm::vec2 pos, glm::vec2 size);

    // Has to stay declared before `hud` and `panels`. Members are initialised in the order of
    // declaration, and both canvases are made by calling this factory.
    LevelUiFactory f;
    ILevelActions& c;
    engine::GameObject& hud;
    // Held by the builder between BuildTopBar, which makes the coin counter, and Subscribe, which
    // registers it.
    ActionCoinsUI* _coins = nullptr;
    engine::GameObject& panels;
    // Filled step by step during Run. BuildTownMap, LevelComfortsBuilder and Subscribe follow its
    // pointers, so the panels they use must be stored here before they run.
    LevelUiPanels built;
};

// Runs the steps in an order that later ones rely on. BuildTownMap writes into the pause panel,
// LevelComfortsBuilder needs the action, pause and lose panels, and Subscribe needs all the
// listeners. Order also decides what lies on top within a canvas: the map is made after the pause
// card it can be opened from, and so lies over it.
LevelUiPanels Builder::Run(bool withTutorial) {
    auto& action = hud.AddComponent<PanelActionUI>();
    built.PanelAction = &action;
    BuildTopBar(action);
    BuildKeysAndNotices(action);
    BuildBottomBar(action);
    BuildTaskPanel(action);
    BuildInventory(action);
    BuildQuestLog(action);
    BuildIntro();
    // When the tutorial is left out, PanelTutorial gets no value in this class, and Subscribe
    // tests it for null before adding it to the list.
    if (withTutorial) {
        BuildTutorial();
    }
    BuildPause();
    BuildTownMap(action);
    BuildControls();
    BuildLose();
    BuildWin();
    // This call subscribes the sound captions and the haptics itself, so they are registered ahead
    // of the listeners that Subscribe adds below.
    LevelComfortsBuilder::Build(f, hud, panels, built, c);
    BuildDarkerAndLoading(action);
    action.DebugLabel = &f.Text(hud, "DebugText", {20.0f, 1236.0f}, {728.0f, 36.0f}, S::SmallSize,
                                S::Faded, engine::TextAlign::MiddleLeft);
    UiFactory::Pin(action.DebugLabel->gameObject(), UiFactory::BottomLeft);
    Subscribe();
    return built;
}

// In the order the back key is offered to them: the intro swallows it, then a tutorial hint,
// a HUD window, the control-type panel and the pause close, the first open one only.
void Builder::Subscribe() {
    // The action panel is reached through `built`, as Run stored it there before the first step.
    // The fields read from it below were filled by BuildTopBar, BuildBottomBar and BuildTownMap.
    PanelActionUI& action = *built.PanelAction;
    std::vector<ILevelListener*> listeners{built.PanelIntro};
    if (built.PanelTutorial != nullptr) {
        listeners.push_back(built.PanelTutorial);
    }
    // The town map stands before the pause panel, so when it was opened from the pause, the back
    // key is offered to the map first. Apart from the tutorial, these pointers are dereferenced
    // below as they are, so a new entry must be built before Subscribe runs.
    listeners.insert(listeners.end(), {&action, action.TownMap, action.Money, _coins, action.Arrows,
                                       action.HeroChanger, built.PanelControls, built.PanelPause,
                                       built.PanelLose, built.PanelWin, built.LoadingImg});
    for (ILevelListener* listener : listeners) {
        c.Events().Subscribe(*listener);
    }
}

// Makes the money, the round's coins, the clock, the two round buttons and the box for the queued
// turn. Each is a separate child of the HUD with its own pin, so a wider or taller screen moves
// them apart without breaking up a group.
void Builder::BuildTopBar(PanelActionUI& action) {
    // Money, top left: a coin and the total on a dark plaque.
    engine::GameObject& money = f.Node(hud, "Money", {20.0f, 20.0f}, {250.0f, 76.0f});
    // The pin also decides what HandLayoutUI does. It looks at the direct children of the HUD and
    // mirrors those whose anchor is off the middle, so a side piece must be a child of the HUD
    // itself and be pinned to its side.
    UiFactory::Pin(money, UiFactory::TopLeft);
    f.Image(money, "Plaque", {0.0f, 0.0f}, {250.0f, 76.0f}, S::Rounded, S::Plaque);
    f.Image(money, "Coin", {8.0f, 8.0f}, {60.0f, 60.0f}, "hud-coin", S::Light);
    auto& moneyUi = money.AddComponent<ActionMoneyUI>();
    // Shadowed gives the shadow copy first and the front text second, so the back label has to
    // come first in the tie. The fields are named after time but show the money total here.
    std::tie(moneyUi.TimeBackTxt, moneyUi.TimeTxt) =
        f.Shadowed(money, "MoneyTxt", {72.0f, 4.0f}, {170.0f, 68.0f}, 40.0f, S::Gold,
                   UiFactory::Backing::Scene);
    // The names in the trigger list and in the motion table have to match, since each trigger
    // plays the state of the same name. Earning bumps the plaque up by 14 units and spending bumps
    // it down by as much.
    moneyUi.Anim = &f.Animate(
        money, LevelUiAnimations::Reactions("Money", {"Earn", "Spend"}),
        {{"Earn", {Kind::Bump, {0.0f, -14.0f}, {}}}, {"Spend", {Kind::Bump, {0.0f, 14.0f}, {}}}});
    action.Money = &moneyUi;

    // This round's coins, under the keys: a find of the round, apart from the money.
    engine::GameObject& coins = f.Node(hud, "Coins", {20.0f, 184.0f}, {250.0f, 56.0f});
    UiFactory::Pin(coins, UiFactory::TopLeft);
    f.Image(coins, "Plaque", {0.0f, 0.0f}, {250.0f, 56.0f}, S::Rounded, S::Plaque);
    f.Image(coins, "Coin", {10.0f, 8.0f}, {40.0f, 40.0f}, "hud-coin", S::Light);
    auto& coinsUi = coins.AddComponent<ActionCoinsUI>();
    coinsUi.CountTxt = &f.Text(coins, "CoinsTxt", {56.0f, 4.0f}, {186.0f, 48.0f}, 28.0f, S::Light,
                               engine::TextAlign::MiddleLeft);
    // The counter goes into the builder's own member instead of the action panel; Subscribe picks
    // it up from there.
    _coins = &coinsUi;

    // Time, top centre: a clock and whole seconds; hidden while no countdown runs.
    engine::GameObject& time = f.Node(hud, "Time", {274.0f, 16.0f}, {220.0f, 84.0f});
    UiFactory::Pin(time, UiFactory::Top);
    f.Image(time, "Plaque", {0.0f, 0.0f}, {220.0f, 84.0f}, S::Rounded, S::Plaque);
    f.Image(time, "Clock", {10.0f, 12.0f}, {60.0f, 60.0f}, "hud-clock", S::Light);
    auto& timeUi = time.AddComponent<ActionTimeUI>();
    std::tie(timeUi.TimeBackTxt, timeUi.TimeTxt) =
        f.Shadowed(time, "TimeTxt", {74.0f, 6.0f}, {136.0f, 72.0f}, 48.0f, S::Light,
                   UiFactory::Backing::Scene);
    // "Alert" and "Prize" are the triggers ActionTimeUI sets, for the hurry-up and the last
    // seconds, and for added time. Renaming one here means renaming it there too.
    timeUi.Anim = &f.Animate(
        time, LevelUiAnimations::Reactions("Time", {"Alert", "Prize"}),
        {{"Alert", {Kind::Shake, {10.0f, 0.0f}, {}}}, {"Prize", {Kind::Bump, {0.0f, 12.0f}, {}}}});
    // Centred like the clock (274 + 110 and 234 + 150 are both 384) and 12 units under its plaque,
    // which ends at 100. It is a child of the HUD and not of the clock, so the Alert shake does
    // not move the words.
    timeUi.HurryupTxt = &f.Notice(hud, "HurryUp", {234.0f, 112.0f}, {300.0f, 70.0f},
                                  Caption::Of("levelui.hurry_up"));
    UiFactory::Pin(timeUi.HurryupTxt->gameObject(), UiFactory::Top);
    action.Timer = &timeUi;

    // Pause and controls, top right. They act only while the round runs, so they cannot open
    // a second pause over a tutorial hint or a window.
    ILevelActions* level = &c;
    // Works out the right-hand column from the layout's width: 768 - 20 - 100 = 648 for the pause
    // button. The controls button then starts at 648 - 28 - 100 = 520, which leaves 26 units to
    // the clock's plaque ending at 494.
    const float pauseX = 768.0f - 20.0f - kTopButton;
    ImageButtonUI& controls =
        f.IconButton(hud, "ControlsBtn", {pauseX - kTopButtonGap - kTopButton, 20.0f}, kTopButton,
                     S::Secondary, "hud-controls", [level] {
                         if (!level->IsGameNotUpdating()) {
                             level->ShowControlTypePanel();
                         }
                     });
    ImageButtonUI& pause = f.IconButton(hud, "PauseBtn", {pauseX, 20.0f}, kTopButton, S::Primary,
                                        "hud-pause", [level] {
                                            if (!level->IsGameNotUpdating()) {
                                                level->ShowPausePanel();
                                            }
                                        });
    // Both are pinned to the same corner, so the gap between them stays the same on any screen.
    UiFactory::Pin(controls.gameObject(), UiFactory::TopRight);
    UiFactory::Pin(pause.gameObject(), UiFactory::TopRight);

    // The queued swipe, right under them: a small arrow in a labelled box, so it reads as the
    // turn the hero takes next and not as a second pointer.
    engine::GameObject& queued =
        f.Node(hud, "NextTurn", {pauseX + kTopButton - 190.0f, 132.0f}, {190.0f, 130.0f});
    // Shares the corner of the two buttons above it. Its right edge is 558 + 190 = 748, in line
    // with the pause button, and its top at 132 is 12 units below them.
    UiFactory::Pin(queued, UiFactory::TopRight);
    f.Image(queued, "Plaque", {0.0f, 0.0f}, {190.0f, 130.0f}, S::Rounded, S::Plaque);
    engine::UiText& label =
        f.Text(queued, "NextTurnTxt", {4.0f, 4.0f}, {182.0f, 40.0f}, 28.0f, S::Light);
    engine::UiImage& arrow =
        f.Image(queued, "Arrow", {60.0f, 48.0f}, {70.0f, 70.0f}, "text:•", S::Faded);
    arrow.preserveAspect = true;
    auto& arrowUi = arrow.gameObject().AddComponent<ActionArrowUI>();
    // Each state brings its own glyph, and the last argument is the image that shows it; the other
    // Animate calls in this class pass an empty one and keep their picture. The offset points the
    // same way as the glyph, so Up is negative in y. "Idle" has a dot and no offset, for when no
    // turn is queued.
    arrowUi.Anim = &f.Animate(arrow.gameObject(), LevelUiAnimations::Arrow(),
                              {{"Idle", {Kind::Bump, {0.0f, 0.0f}, "text:•"}},
                               {"Right", {Kind::Bump, {12.0f, 0.0f}, "text:→"}},
                               {"Left", {Kind::Bump, {-12.0f, 0.0f}, "text:←"}},
                               {"Up", {Kind::Bump, {0.0f, -12.0f}, "text:↑"}},
                               {"Down", {Kind::Bump, {0.0f, 12.0f}, "text:↓"}}},
                              &arrow);
    arrowUi.LabelTxt = &label;
    action.Arrows = &arrowUi;
}

void Builder::BuildKeysAndNotices(PanelActionUI& action) {
    // Wide enough for three slots of 64 and two gaps of 12: 3 * 64 + 24 = 216. The slots start at
    // 0, 76 and 152, and the last one ends at 216.
    engine::GameObject& keys =
        f.Node(hud, "Keys", {20.0f, 108.0f}, {3.0f * kKeySlot + 24.0f, kKeySlot});
    UiFactory::Pin(keys, UiFactory::TopLeft);
    engine::UiImage* slots[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::UiImage& slot = f.Image(keys, "Key" + std::to_string(i + 1),
                                        {static_cast<float>(i) * (kKeySlot + 12.0f), 0.0f},
                                        glm::vec2(kKeySlot), kKeyEmpty, S::Faded);
        slot.preserveAspect = true;
        f.Animate(slot.gameObject(), LevelUiAnimations::Reactions("Key", {"Collect"}),
                  {{"Collect", {Kind::Bump, {0.0f, -18.0f}, {}}}});
        slots[i] = &slot;
    }
    // The slots go over in the order they were made, left to right, so the first key fills the
    // leftmost one.
    action.Key1Img = slots[0];
    action.Key2Img = slots[1];
    action.Key3Img = slots[2];
    action.KeyCollectedSprite = kKeyFull;
    // A filled slot is drawn in full colour: the sprite swap alone would stay faded.
    for (engine::UiImage* slot : slots) {
        slot->color = S::Light;
    }

    // The two notices over the play area leave by themselves after a moment, or on a tap.
    PanelActionUI* root = &action;
    // Serves both ways out, the tap and the end of the notice's life. It reads ExitOpenTxt when it
    // is called and not now, so it can be made before the notice it hides.
    auto hideExitOpen = [root] { root->ExitOpenTxt->ButtonDeactive(); };
    action.ExitOpenTxt = &f.Notice(hud, "ExitOpen", {134.0f, 294.0f}, {500.0f, 96.0f},
                                   Caption::Of("levelui.exit_open"), hideExitOpen);
    action.ExitOpenTxt->gameObject().AddComponent<NoticeLifeUI>().OnGone = hideExitOpen;
    // Goes through the panel's own method on a tap as well as on timeout, where the other two
    // notices just switch their label off. The three stand at 294, 402 and 510, each 96 high, so
    // they can show together with 12 units between them.
    action.QuestComplTxt = &f.Notice(hud, "QuestCompleted", {134.0f, 402.0f}, {500.0f, 96.0f},
                                     Caption::Of("levelui.quest_completed"),
                                     [root] { root->BigQuestCompletedTextHide(); });
    action.QuestComplTxt->gameObject().AddComponent<NoticeLifeUI>().OnGone = [root] {
        root->BigQuestCompletedTextHide();
    };
    auto hideItemGot = [root] { root->ItemGotTxt->ButtonDeactive(); };
    action.ItemGotTxt = &f.Notice(hud, "ItemGot", {84.0f, 510.0f}, {600.0f, 96.0f},
                                  Caption::Of("levelui.item_got", {{"item", ""}}), hideItemGot);
    action.ItemGotTxt->gameObject().AddComponent<NoticeLifeUI>().OnGone = hideItemGot;
    // The time bonuses say they are seconds: beside the money a bare "+5" reads as coins.
    const std::pair<const char*, int> prizes[] = {
        {"PrizeTime5", 5}, {"PrizeTime15", 15}, {"PrizeTime30", 30}};
    ImageButtonUI* texts[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The three stand side by side at 284, 444 and 604 with gaps of 10 units. The last one
        // ends at 754, inside the 768-wide layout, so a fourth would not fit in this row.
        texts[i] = &f.Notice(
            hud, prizes[i].first, {284.0f + 160.0f * static_cast<float>(i), 196.0f},
            {150.0f, 70.0f},
            Caption::Of("levelui.prize_time", {{"seconds", std::to_string(prizes[i].second)}}));
        // They fly out of the clock at the top.
        UiFactory::Pin(texts[i]->gameObject(), UiFactory::Top);
    }
    // The fields follow the order of the prize table above; a change in the table has to be made
    // here too, or a bonus would show the wrong number of seconds.
    action.PrizeTime5Txt = texts[0];
    action.PrizeTime15Txt = texts[1];
    action.PrizeTime30Txt = texts[2];
}

void Builder::BuildBottomBar(PanelActionUI& action) {
    PanelActionUI* root = &action;
    auto& buttons = hud.AddComponent<ActionButtonPanelUI>();
    // The two buttons leave a gap of 16 units: 24 + 116 = 140, and the next one starts at 156.
    ImageButtonUI& inventory =
        f.IconButton(hud, "InventoryBtn", {24.0f, 1136.0f}, 116.0f, S::Secondary, "hud-inventory",
                     [root] { root->ShowInventoryDialog(); });
    ImageButtonUI& quests =
        f.IconButton(hud, "BigQuestsBtn", {156.0f, 1136.0f}, 116.0f, S::Secondary, "hud-quest-book",
                     [root] { root->ShowBigQuestDialog(); });
    // Both get the same "Incoming" reaction, a jump of 26 units upwards, and the same corner, so
    // they stay side by side.
    for (ImageButtonUI* button : {&inventory, &quests}) {
        UiFactory::Pin(button->gameObject(), UiFactory::BottomLeft);
        f.Animate(button->gameObject(), LevelUiAnimations::Reactions("Button", {"Incoming"}),
                  {{"Incoming", {Kind::Bump, {0.0f, -26.0f}, {}}}});
    }
    // ActionButtonPanelUI is given the plain objects and not the button components.
    buttons.InventoryBtn = &inventory.gameObject();
    buttons.BigQuestsBtn = &quests.gameObject();
    // A child of the quest button, so it moves with the button's jump and goes with it to the
    // other side in the left-handed layout. It sticks out of the corner by 6 units at the top and
    // at the right (82 + 40 = 122 on a button of 116).
    engine::UiImage& marker = f.Image(quests.gameObject(), "AlertMarker", {82.0f, -6.0f},
                                      {40.0f, 40.0f}, S::Circle, S::Danger);
    f.Image(marker.gameObject(), "Mark", {0.0f, 0.0f}, {40.0f, 40.0f}, "text:!", S::Light);
    // Hidden to begin with; the mark inside it is its child and shows and hides with it.
    marker.gameObject().SetActive(false);
    buttons.AlertMarker = &marker.gameObject();
    action.ActionButtons = &buttons;

    // Starts hidden like the alert marker, but its component is still added and handed over here,
    // because Subscribe registers it with the level whether or not the button shows.
    ImageButtonUI& change = f.IconButton(hud, "HeroChangeBtn", {604.0f, 1116.0f}, 140.0f, S::Accent,
                                         "hud-hero-change", [root] { root->HeroChangingDo(); });
    UiFactory::Pin(change.gameObject(), UiFactory::BottomRight);
    change.gameObject().SetActive(false);
    action.HeroChanger = &change.gameObject().AddComponent<ActionHeroChangeUI>();
}

// Makes the start panel and, inside it, the dialog window. The window can be seen only while this
// panel is active, which is why ActionTaskUI leaves the panel up when a dialog opens.
void Builder::BuildTaskPanel(PanelActionUI& action) {
    engine::GameObject& panel =
        f.Node(hud, "TaskPanel", {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize);
    auto& tasks = panel.AddComponent<ActionTaskUI>();
    ActionTaskUI* t = &tasks;
    // The two start buttons share one place, centred at 314 + 70 = 384. ActionTaskUI::Show turns
    // on one of them at most, so they do not cover each other in use. Both call TaskActonDo, which
    // tells the cases apart by the type of task shown.
    tasks.StartActionBtn = &f.IconButton(panel, "StartActionBtn", {314.0f, 1110.0f}, 140.0f,
                                         S::Accent, "task-check", [t] { t->TaskActonDo(); });
    tasks.StartDialogBtn = &f.IconButton(panel, "StartDialogBtn", {314.0f, 1110.0f}, 140.0f,
                                         S::Primary, "text:…", [t] { t->TaskActonDo(); });
    for (ImageButtonUI* button : {tasks.StartActionBtn, tasks.StartDialogBtn}) {
        UiFactory::Pin(button->gameObject(), UiFactory::Bottom);
        f.KeyCaption(*button, Caption::Of("levelui.key_space"));
    }
    BuildDialog(tasks);
    // Has to match IsShowed, which starts false. If the panel started active, the first Hide would
    // return early and leave it on screen.
    panel.SetActive(false);
    action.Tasks = &tasks;
}

ActionTaskDialogMsgBoardUI& Builder::BuildBoard(engine::GameObject& parent,
                                                const std::string& name) {
    // Centred (24 + 360 = 384). The board ends at 780 + 300 = 1080, 30 units above the Next button
    // at 1110, so a taller board needs a higher start.
    const glm::vec2 size{720.0f, 300.0f};
    engine::GameObject& board = f.Panel(parent, name, {24.0f, 780.0f}, size);
    // Speech stays at the bottom, over the Next button, on any screen.
    UiFactory::Pin(board, UiFactory::Bottom);
    auto& ui = board.AddComponent<ActionTaskDialogMsgBoardUI>();
    // The portrait on the left; the board moves it to its speaker's side (PlacePortrait).
    const float portraitX = 20.0f;
    // The portrait ring takes 20 to 180, then come 20 units of space. The texts are 496 wide and
    // end at 696, 24 units from the board's right edge.
    const float textX = 200.0f;
    f.Image(board, "PortraitRing", {portraitX, 40.0f}, {160.0f, 160.0f}, S::Circle, S::PanelEdge);
    // The picture is 16 units smaller than the ring and shifted by 8 both ways, which leaves an
    // even rim. Its sprite is left empty here, as it depends on who is speaking.
    ui.PicImg =
        &f.Image(board, "Portrait", {portraitX + 8.0f, 48.0f}, {144.0f, 144.0f}, {}, S::Light);
    ui.PercName = &f.Text(board, "Name", {textX, 16.0f}, {496.0f, 44.0f}, 34.0f, S::Primary,
                          engine::TextAlign::MiddleLeft);
    // Starts 6 units below the name, which ends at 60, and ends at 280, 20 units above the board's
    // lower edge.
    ui.Message = &f.Text(board, "Message", {textX, 66.0f}, {496.0f, 214.0f}, S::BodySize, S::Ink,
                         engine::TextAlign::UpperLeft);
    // "Hide" and "HideEnd" move the board in the same way, 260 units up. They are separate states
    // because of the event at their end: the first raises DialogHide between two messages, the
    // second OnDialogEnd after the last one. Giving them one state would lose that difference.
    ui.Anim = &f.Animate(board, LevelUiAnimations::Board(),
                         {{"Show", {Kind::In, {0.0f, 80.0f}, {}}},
                          {"Hide", {Kind::Out, {0.0f, -260.0f}, {}}},
                          {"HideEnd", {Kind::Out, {0.0f, -260.0f}, {}}}});
    board.SetActive(false);
    return ui;
}

// The two boards are built alike and in the same place. The dialog uses them in turn, so one can
// float away while the next message appears on the other.
void Builder::BuildDialog(ActionTaskUI& tasks) {
    engine::GameObject& window =
        f.Node(tasks.gameObject(), "Dialog", {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize);
    auto& dialog = window.AddComponent<ActionTaskDialogUI>();
    dialog.Board1 = &BuildBoard(window, "Board1");
    dialog.Board2 = &BuildBoard(window, "Board2");
    ActionTaskDialogUI* d = &dialog;
    // The same button serves each step of the talk, and the dialog decides whether a tap means the
    // next message or the end.
    dialog.NextBtn = &f.Button(window, "NextBtn", {484.0f, 1110.0f}, {260.0f, 104.0f}, S::Primary,
                               Caption::Of("levelui.next"), [d] { d->TaskActonDialogEnd(); });
    UiFactory::Pin(dialog.NextBtn->gameObject(), UiFactory::Bottom);
    f.KeyCaption(*dialog.NextBtn, Caption::Of("levelui.key_space"));
    // The window stays closed until ActionTaskUI has given it a dialog and calls its Show. The
    // boards inside are switched off separately, so opening the window alone shows no empty board.
    window.SetActive(false);
    tasks.DialogUI = &dialog;
}

// Makes the bare panel on the panels canvas and leaves it inactive until its component shows it.
// The title, the buttons and, where there is one, the close cross are added by the caller.
engine::GameObject& Builder::Card(const std::string& name, glm::vec2 pos, glm::vec2 size) {
    engine::GameObject& card = f.Panel(panels, name, pos, size);
    card.SetActive(false);
    return card;
}

// Makes the card, its backdrop and a fixed grid of nine cells. The cells exist from the start and
// are empty; ActionInventoryPlaceUI gets their common parent and not a list of them.
void Builder::BuildInventory(PanelActionUI& action) {
    PanelActionUI* root = &action;
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "InventoryBackdrop");
    engine::GameObject& card = Card("Inventory", {64.0f, 190.0f}, {640.0f, 860.0f});
    auto& inventory = card.AddComponent<ActionInventoryPlaceUI>();
    inventory.Substrate = &backdrop;
    std::tie(inventory.TitleBackTxt, inventory.TitleTxt) =
        f.Shadowed(card, "Title", {40.0f, 24.0f}, {560.0f, 80.0f}, S::TitleSize, S::Primary);
    engine::GameObject& placer = f.Node(card, "Cells", {35.0f, 130.0f}, {570.0f, 690.0f});
    // Fills the grid row by row: the remainder gives the column and the quotient the row, so Cell5
    // (i = 4) lands in column 1, row 1, at {195, 232}. Three columns take 2 * 195 + 180 = 570, the
    // full width of the parent, and three rows take 680 of its 690.
    for (int i = 0; i < kInventoryColumns * kInventoryRows; ++i) {
        const glm::vec2 pos{static_cast<float>(i % kInventoryColumns) * 195.0f,
                            static_cast<float>(i / kInventoryColumns) * 232.0f};
        engine::UiImage& back = f.Image(placer, "Cell" + std::to_string(i + 1), pos,
                                        {180.0f, 216.0f}, S::Rounded, S::Row);
        auto& cell = back.gameObject().AddComponent<ActionInventoryItemCellUI>();
        // The picture and the title are children of the cell's background, so their positions
        // count from the cell's own corner.
        cell.PicImg =
            &f.Image(back.gameObject(), "Pic", {30.0f, 18.0f}, {120.0f, 120.0f}, {}, S::Light);
        cell.PicImg->preserveAspect = true;
        cell.Title = &f.Text(back.gameObject(), "Title", {8.0f, 144.0f}, {164.0f, 64.0f},
                             S::RowSize, S::Ink);
    }
    inventory.CellItemPlacer = &placer;
    // Sits across the card's corner: it reaches 24 units past the right edge (568 + 96 = 664 on a
    // card of 640) and 28 above the top.
    f.IconButton(card, "CloseBtn", {568.0f, -28.0f}, 96.0f, S::Danger, "ui-close",
                 [root] { root->HideInventoryDialog(); });
    action.InventoryPlace = &inventory;
}

// Makes one row for a completed quest and five for open ones, all of them up front. The log later
// moves and fills these rows, so it can show five open quests at most.
void Builder::BuildQuestLog(PanelActionUI& action) {
    PanelActionUI* root = &action;
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "QuestLogBackdrop");
    engine::GameObject& card = Card("QuestLog", {64.0f, 170.0f}, {640.0f, 950.0f});
    auto& log = card.AddComponent<ActionBigQuestPlaceUI>();
    log.Substrate = &backdrop;
    std::tie(log.TitleBackTxt, log.TitleTxt) =
        f.Shadowed(card, "Title", {40.0f, 24.0f}, {560.0f, 80.0f}, S::TitleSize, S::Primary);
    // Builds a row of either kind and returns its component. It captures the locals of this method
    // by reference, which holds because it is called only before the method returns.
    auto row = [&](const std::string& name, float y, bool completed) {
        // An open quest's row has room for a hint of two lines.
        engine::UiImage& back =
            f.Image(card, name, {32.0f, y}, {576.0f, completed ? 100.0f : 130.0f}, S::Rounded,
                    completed ? S::Accent : S::Row);
        auto& ui = back.gameObject().AddComponent<ActionBigQuestRowUI>();
        f.Image(back.gameObject(), "Mark", {16.0f, 22.0f}, {56.0f, 56.0f},
                completed ? "quest-check" : S::Circle, completed ? S::Light : S::Secondary);
        // A completed row is done here: its title takes the height of the hint, and HintTxt is not
        // set, so code that fills the rows has to expect one without a hint.
        if (completed) {
            ui.TitleTxt = &f.Text(back.gameObject(), "Title", {88.0f, 8.0f}, {472.0f, 84.0f},
                                  S::RowSize, S::Light, engine::TextAlign::MiddleLeft);
            return &ui;
        }
        // An open quest: its title, and under it where to go next.
        ui.TitleTxt = &f.Text(back.gameObject(), "Title", {88.0f, 6.0f}, {472.0f, 48.0f},
                              S::RowSize, S::Ink, engine::TextAlign::MiddleLeft);
        ui.HintTxt = &f.Text(back.gameObject(), "Hint", {88.0f, 54.0f}, {472.0f, 70.0f},
                             S::HintSize, S::HillDark, engine::TextAlign::MiddleLeft);
        return &ui;
    };
    log.RowCompleted1 = row("RowCompleted1", ActionBigQuestPlaceUI::kFirstRowY, true);
    // Holds the addresses of the five fields, so the loop below writes each new row straight into
    // the log.
    ActionBigQuestRowUI** active[] = {&log.RowActive1, &log.RowActive2, &log.RowActive3,
                                      &log.RowActive4, &log.RowActive5};
    // The rows start at 240, 382, 524, 666 and 808: 130 high with 12 units between them. The fifth
    // ends at 938 on a card of 950, so there is no room for a sixth.
    for (int i = 0; i < 5; ++i) {
        // Placed for now; the log stacks the shown rows from the top each time it changes.
        *active[i] = row("RowActive" + std::to_string(i + 1), 240.0f + 142.0f * i, false);
    }
    f.IconButton(card, "CloseBtn", {568.0f, -28.0f}, 96.0f, S::Danger, "ui-close",
                 [root] { root->HideBigQuestDialog(); });
    action.BigQuestPlace = &log;
}

void Builder::BuildIntro() {
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "IntroBackdrop");
    engine::GameObject& card = Card("Intro", {84.0f, 430.0f}, {600.0f, 380.0f});
    // The card has two texts and no button, so closing it is not left to a tap on something built
    // here.
    auto& intro = card.AddComponent<PanelIntroUI>();
    intro.Substrate = &backdrop;
    std::tie(intro.TitleBackTxt, intro.TitleTxt) =
        f.Shadowed(card, "Title", {30.0f, 40.0f}, {540.0f, 120.0f}, 64.0f, S::Primary);
    std::tie(intro.DescBackTxt, intro.DescTxt) =
        f.Shadowed(card, "Desc", {30.0f, 180.0f}, {540.0f, 160.0f}, 36.0f, S::Ink);
    built.PanelIntro = &intro;
}

// Called only when the level asks for a tutorial. This card has no backdrop of its own, unlike the
// other cards built in this class.
void Builder::BuildTutorial() {
    // Room for the longest hint at the larger text sizes, above the inventory and quest log.
    engine::GameObject& card = Card("Tutorial", {48.0f, 520.0f}, {672.0f, 560.0f});
    auto& tutorial = card.AddComponent<PanelTutorialUI>();
    // The title pair carries the hint itself, which is why it gets 400 units of height. It ends at
    // 428, 14 units above the button.
    std::tie(tutorial.TitleBackTxt, tutorial.TitleTxt) =
        f.Shadowed(card, "Hint", {32.0f, 28.0f}, {608.0f, 400.0f}, 34.0f, S::Ink);
    ILevelActions* level = &c;
    // The tap goes to the level and not to the panel, so the level learns that the hint was
    // closed.
    tutorial.NextBtn =
        &f.Button(card, "NextBtn", {206.0f, 442.0f}, {260.0f, 96.0f}, S::Accent,
                  Caption::Of("levelui.got_it"), [level] { level->HideTutorialPanel(); });
    built.PanelTutorial = &tutorial;
}

// Makes the pause card and its buttons. The panels that some of them open are set later: Map by
// BuildTownMap, and Settings and Confirm by LevelComfortsBuilder. The callbacks therefore depend
// on Run having gone through those steps.
void Builder::BuildPause() {
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "PauseBackdrop");
    // Taller than its buttons: the list of keys sits under them, room for it at the largest
    // text size.
    engine::GameObject& card = Card("Pause", {84.0f, 80.0f}, {600.0f, 1150.0f});
    auto& pause = card.AddComponent<PanelPauseUI>();
    pause.Substrate = &backdrop;
    std::tie(pause.TitleBackTxt, pause.TitleTxt) =
        f.Shadowed(card, "Title", {30.0f, 30.0f}, {540.0f, 90.0f}, 64.0f, S::Primary);
    PanelPauseUI* p = &pause;
    // The five buttons follow each other every 118 units, from 140 to 612: 104 of height and 14 of
    // space.
    pause.PlayBtn = &f.Button(card, "PlayBtn", {120.0f, 140.0f}, {360.0f, 104.0f}, S::Accent,
                              Caption::Of("levelui.continue"), [p] { p->OnContinue(); });
    pause.RestartBtn =
        &f.Button(card, "RestartBtn", {120.0f, 258.0f}, {360.0f, 104.0f}, S::Secondary,
                  Caption::Of("levelui.restart"), [p] { p->OnRestart(); });
    pause.ExitBtn = &f.Button(card, "ExitBtn", {120.0f, 376.0f}, {360.0f, 104.0f}, S::Primary,
                              Caption::Of("levelui.exit"), [p] { p->OnExit(); });
    pause.MapBtn = &f.Button(card, "MapBtn", {120.0f, 494.0f}, {360.0f, 104.0f}, S::Calm,
                             Caption::Of("townmap.open"), [p] { p->OnMap(); });
    pause.SettingsBtn = &f.Button(card, "SettingsBtn", {120.0f, 612.0f}, {360.0f, 104.0f}, S::Calm,
                                  Caption::Of("pause.settings"), [p] { p->OnSettings(); });
    // Starts at 730, one button step after the last button, and ends at 1120, 30 units above the
    // card's edge. A sixth button would have to push this list down and make the card taller.
    pause.KeysTxt = &f.Text(card, "KeysTxt", {30.0f, 730.0f}, {540.0f, 390.0f}, 28.0f, S::Ink);
    built.PanelPause = &pause;
}

// One map window is reached from two places, the HUD button through the action panel and the
// button on the pause card. It follows pause.Map, so BuildPause has to come first.
void Builder::BuildTownMap(PanelActionUI& action) {
    PanelTownMapUI& map = PanelTownMapUI::Build(f, panels);
    action.TownMap = &map;
    built.PanelPause->Map = &map;
    PanelActionUI* root = &action;
    // Over the inventory: the bottom row's middle is the task panel's start button.
    ImageButtonUI& button = f.IconButton(hud, "TownMapBtn", {24.0f, 1004.0f}, 116.0f, S::Secondary,
                                         "hud-town-map", [root] { root->ShowTownMap(); });
    // Pinned to the same corner as the inventory button below it, which keeps the 16 units between
    // them (1004 + 116 = 1120 against 1136).
    UiFactory::Pin(button.gameObject(), UiFactory::BottomLeft);
}

void Builder::BuildControls() {
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "ControlsBackdrop");
    // Each option's words have room at the largest text size.
    engine::GameObject& card = Card("Controls", {48.0f, 76.0f}, {672.0f, 1160.0f});
    auto& controls = card.AddComponent<PanelControlTypeUI>();
    controls.Substrate = &backdrop;
    std::tie(controls.TitleBackTxt, controls.TitleTxt) =
        f.Shadowed(card, "Title", {36.0f, 30.0f}, {600.0f, 90.0f}, S::TitleSize, S::Primary);
    PanelControlTypeUI* p = &controls;
    // Two options, one above the other, at y = 130 and 555. Each is 405 high, so 20 units separate
    // them and the second ends at 960, above the Done button at 1000. The index picks the
    // callback, the spoken name and the fields to fill, so these stay in step.
    for (int i = 0; i < 2; ++i) {
        const float y = 130.0f + 425.0f * static_cast<float>(i);
        f.Image(card, "Option" + std::to_string(i + 1), {28.0f, y}, {616.0f, 405.0f}, S::Rounded,
                S::Row);
        // The two lambdas have different types, and the conditional operator needs one common
        // type, so each is wrapped in std::function. The offset of 154 centres the 96-high box in
        // its option of 405.
        auto& check =
            f.Check(card, "Check" + std::to_string(i + 1) + "Btn", {48.0f, y + 154.0f}, 96.0f,
                    i == 0 ? std::function<void()>([p] { p->SetCheck1On(); })
                           : std::function<void()>([p] { p->SetCheck2On(); }));
        auto& desc = f.Text(card, "Desc" + std::to_string(i + 1) + "Txt", {164.0f, y + 12.0f},
                            {464.0f, 381.0f}, S::RowSize, S::Ink, engine::TextAlign::MiddleLeft);
        // The box itself has no words on it, so it is given a name to be spoken: the first option
        // is the dynamic control and the second the manual one.
        SpokenNameUI::Give(check.gameObject(), Caption::Of(i == 0 ? "spoken.control_dynamic"
                                                                  : "spoken.control_manual"));
        (i == 0 ? controls.Check1Btn : controls.Check2Btn) = &check;
        (i == 0 ? controls.Desc1Txt : controls.Desc2Txt) = &desc;
    }
    f.Button(card, "CloseBtn", {186.0f, 1000.0f}, {300.0f, 96.0f}, S::Accent,
             Caption::Of("levelui.done"), [p] { p->ClosePanel(); });
    built.PanelControls = &controls;
}

void Builder::BuildLose() {
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "LoseBackdrop");
    engine::GameObject& card = Card("Lose", {104.0f, 340.0f}, {560.0f, 600.0f});
    auto& lose = card.AddComponent<PanelLoseUI>();
    lose.Substrate = &backdrop;
    // A cross in a red disc where the win card has its star: the two endings differ by shape,
    // not only by the colour of their titles.
    engine::UiImage& badge =
        f.Image(card, "Badge", {230.0f, -60.0f}, {100.0f, 100.0f}, S::Circle, S::Danger);
    // Centred in the disc: 22 + 56 + 22 = 100. It is the disc's child and moves with it.
    f.Image(badge.gameObject(), "Cross", {22.0f, 22.0f}, {56.0f, 56.0f}, "ui-close", S::Light);
    std::tie(lose.TitleBackTxt, lose.TitleTxt) =
        f.Shadowed(card, "Title", {30.0f, 40.0f}, {500.0f, 100.0f}, 68.0f, S::Danger);
    std::tie(lose.DescBackTxt, lose.DescTxt) =
        f.Shadowed(card, "Desc", {30.0f, 160.0f}, {500.0f, 90.0f}, 40.0f, S::Ink);
    PanelLoseUI* p = &lose;
    // The buttons start at 400, though the description ends at 250. The space between them is for
    // the line on what was kept, which LevelComfortsBuilder adds. Across, the two buttons leave 40
    // units at each side and 20 in the middle.
    lose.RestartBtn = &f.Button(card, "RestartBtn", {40.0f, 400.0f}, {230.0f, 110.0f}, S::Accent,
                                Caption::Of("levelui.restart"), [p] { p->OnRestart(); });
    lose.ExitBtn = &f.Button(card, "ExitBtn", {290.0f, 400.0f}, {230.0f, 110.0f}, S::Primary,
                             Caption::Of("levelui.exit"), [p] { p->OnExit(); });
    built.PanelLose = &lose;
}

void Builder::BuildWin() {
    // The backdrop is made first so it lies under its card.
    SubstrateUI& backdrop = f.Backdrop(panels, "WinBackdrop");
    engine::GameObject& card = Card("Win", {104.0f, 380.0f}, {560.0f, 520.0f});
    auto& win = card.AddComponent<PanelWinUI>();
    win.Substrate = &backdrop;
    // Centred over the card (200 + 80 = 280, half of 560) and raised 70 units above its top edge.
    // Its lower edge at 90 leaves 30 units before the title.
    f.Image(card, "Star", {200.0f, -70.0f}, {160.0f, 160.0f}, "win-star", S::Light);
    std::tie(win.TitleBackTxt, win.TitleTxt) =
        f.Shadowed(card, "Title", {30.0f, 120.0f}, {500.0f, 160.0f}, 64.0f, S::Accent);
    PanelWinUI* p = &win;
    win.NextBtn = &f.Button(card, "NextBtn", {130.0f, 340.0f}, {300.0f, 110.0f}, S::Primary,
                            Caption::Of("levelui.next"), [p] { p->NextToWin(); });
    built.PanelWin = &win;
}

// Makes the two full-screen layers, each on a canvas of its own, so their place above or below the
// panels comes from the canvas order and not from when this step runs. It still has to come before
// Subscribe, which needs LoadingImg.
void Builder::BuildDarkerAndLoading(PanelActionUI& action) {
    engine::GameObject& dark = f.Canvas("LevelDarkCanvas", kDarkOrder);
    // Black with an alpha of 0, so the overlay covers the whole screen but hides nothing to begin
    // with.
    engine::UiImage& overlay =
        f.Image(dark, "Darker", {0.0f, 0.0f}, DisplayHelper::WorkingScreenSize, {},
                glm::vec4(0.0f, 0.0f, 0.0f, 0.0f));
    auto& anim = overlay.gameObject().AddComponent<engine::Animator>();
    // The animator gets its controller before DarkerUI receives the pointer, so the component
    // starts with an animator that is ready to play.
    anim.SetController(DarkerUI::MakeAnimation());
    auto& darker = overlay.gameObject().AddComponent<DarkerUI>();
    darker.Anim = &anim;
    darker.Overlay = &overlay;
    action.Darker = &darker;
    TurnPhoneUI::Build(f);

    engine::GameObject& loading = f.Canvas("LevelLoadingCanvas", kLoadingOrder);
    engine::UiImage& picture = f.Image(loading, "LoadingImg", {0.0f, 0.0f},
                                       DisplayHelper::WorkingScreenSize, {}, S::Black, true);
    built.LoadingImg = &picture.gameObject().AddComponent<LoadingImgUI>();
}

}  // namespace

LevelUiPanels LevelUiBuilder::Build(engine::Scene& scene, ILevelActions& level, bool withTutorial) {
    // The Builder is gone at the end of this statement. The button callbacks set in its steps
    // therefore capture pointers to the level or to a component, and not the builder; a new
    // callback that captured `this` would be left with a dead pointer.
    const LevelUiPanels built = Builder(scene, level).Run(withTutorial);
    // The task controller is linked only after the whole interface exists. If the level gives
    // another kind of controller, or none, the cast yields null: the link is left out and the
    // built panels are returned all the same.
    if (auto* script = dynamic_cast<TaskController*>(level.GetTaskController())) {
        script->Ui = built.PanelAction;
    }
    return built;
}
