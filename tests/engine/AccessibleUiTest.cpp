// The keys' walk of the shown buttons and the mirror of them a screen reader reads: Tab and
// Shift+Tab on screens with and without a key group, the list's order, names, pixels and
// version, and the page's presses and focus landing on the right button or on none.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/AccessibleUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiKeyGroup.h"
#include "engine/core/UiRect.h"

namespace {

using engine::KeyCode;

// A screen of the 768 x 1280 box shown at two pixels to the unit: a top row of two buttons
// (Left, Right) and one below (Low); each counts its clicks.
class AccessibleUiTest : public ::testing::Test {
protected:
    // The screen is exactly twice 768 x 1280, so one canvas unit is two pixels. Right is created
    // before Left on purpose for the order tests: a walk in order of creation would start at
    // Right, one in reading order starts at Left.
    void SetUp() override {
        engine::Screen::Set(1536, 2560, 320.0f);
        canvas = &world.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::UiCanvas>();
        canvas->AddComponent<engine::UiRect>().size = {768.0f, 1280.0f};
        Button("Right", {400.0f, 100.0f});
        Button("Left", {100.0f, 100.0f});
        Button("Low", {100.0f, 600.0f});
    }

    // Adds a 200 x 100 unit button with its corner at `at`, under the canvas when no parent is
    // given. The canvas must therefore exist first. The name is also the key into `buttons` and
    // `clicks`, so a second button of the same name would take over the entry and share the count.
    engine::UiButton& Button(const std::string& name, glm::vec2 at,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            world.scene().CreateObject(name, &(parent != nullptr ? *parent : *canvas).transform());
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.position = at;
        rect.size = {200.0f, 100.0f};
        object.AddComponent<engine::UiImage>();
        auto& button = object.AddComponent<engine::UiButton>();
        button.onClick = [this, name] { ++clicks[name]; };
        buttons[name] = &button;
        return button;
    }

    // A key group over the whole screen holding one button, `name`, below the others.
    void Group(const std::string& name) {
        engine::GameObject& group = world.scene().CreateObject("Group", &canvas->transform());
        group.AddComponent<engine::UiRect>().size = {768.0f, 1280.0f};
        group.AddComponent<engine::UiKeyGroup>();
        Button(name, {100.0f, 900.0f}, &group);
    }

    // Plays one full key press: down in one frame, up in the next. Shift goes down in the same
    // frame as the key and ahead of it in the list.
    void Key(KeyCode key, bool shift = false) {
        engine::InputFrame down;
        down.pressed =
            shift ? std::vector<KeyCode>{KeyCode::LeftShift, key} : std::vector<KeyCode>{key};
        world.Frame(0.02, down);
        engine::InputFrame up;
        // Releases exactly what was pressed, so no key, Shift included, is still held when the
        // next press begins.
        up.released = down.pressed;
        world.Frame(0.02, up);
    }

    std::string Focused() {
        const engine::UiButton* focused = engine::UiKeyFocus::Focused();
        return focused != nullptr ? focused->gameObject().name() : "none";
    }

    // Names the buttons by their object, in the language `language`; the buttons in
    // `switches` are switches in the state kept there.
    void NameButtons(const std::string& language = "en") {
        // The language is captured by value because the callbacks outlive this call. The switch
        // state is looked up through the fixture each time, so a test can change `switches` later
        // without naming the buttons again; a button without an entry there gives nullopt, which
        // marks it as no switch.
        engine::AccessibleUi::SetNaming(
            {[language](const engine::UiButton& b) {
                 return b.gameObject().name() + "-" + language;
             },
             [language] { return language; },
             [this](const engine::UiButton& b) -> std::optional<bool> {
                 const auto found = switches.find(b.gameObject().name());
                 return found == switches.end() ? std::nullopt : std::optional(found->second);
             }});
    }

    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const engine::AccessibleButton& b : engine::AccessibleUi::Buttons()) {
            out.push_back(b.label);
        }
        return out;
    }

    // The object's id is the number the mirror lists a button under and the one Press and Focus
    // take.
    int IdOf(const std::string& name) { return buttons.at(name)->gameObject().id(); }

    enginetest::World world;
    engine::GameObject* canvas = nullptr;
    std::map<std::string, engine::UiButton*> buttons;
    std::map<std::string, int> clicks;
    std::map<std::string, bool> switches;
};

// The reading order is Left, Right, Low. Tab from Low comes round to Left, and Shift+Tab from Left
// comes round to Low.
TEST_F(AccessibleUiTest, TabAndShiftTabWalkTheScreenInReadingOrderAndComeRound) {
    struct Step {
        KeyCode key;
        bool shift;
        const char* focused;
    };
    // Without a key group the arrows stay the game's: they never move the focus.
    const Step steps[] = {
        {KeyCode::Tab, false, "Left"},         {KeyCode::Tab, false, "Right"},
        {KeyCode::RightArrow, false, "Right"}, {KeyCode::DownArrow, false, "Right"},
        {KeyCode::Tab, false, "Low"},          {KeyCode::Tab, false, "Left"},
        {KeyCode::Tab, true, "Low"},           {KeyCode::Tab, true, "Right"},
        {KeyCode::Tab, true, "Left"},
    };
    for (const Step& step : steps) {
        Key(step.key, step.shift);
        EXPECT_EQ(Focused(), step.focused)
            << "after key " << static_cast<int>(step.key) << (step.shift ? " with Shift" : "");
    }
    // The last step left the focus on Left, so Return has to click that button, once.
    Key(KeyCode::Return);
    EXPECT_EQ(clicks["Left"], 1);
}

TEST_F(AccessibleUiTest, ShiftTabFromNothingFocusedStartsAtTheLastButton) {
    Key(KeyCode::Tab, true);
    EXPECT_EQ(Focused(), "Low");
}

// Left, Right and Low stay on screen outside the group, above its two buttons, yet Tab enters at
// Inside and comes round from Second to Inside rather than to Left.
TEST_F(AccessibleUiTest, AKeyGroupKeepsTabAndTheArrowsToItsOwnButtons) {
    Group("Inside");
    Button("Second", {400.0f, 900.0f}, world.scene().Find("Group"));
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Inside");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Second");
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Inside");
}

// What is said before the naming is set is dropped, not kept for later, and an empty text is
// ignored. TakeSaid hands the texts over once, so a second call gives nothing.
TEST_F(AccessibleUiTest, TheMirrorIsOffUntilTheGameNamesItsButtonsAndDropsWhatIsSaid) {
    world.Frame();
    engine::AccessibleUi::Say("unheard");
    EXPECT_FALSE(engine::AccessibleUi::On());
    EXPECT_TRUE(engine::AccessibleUi::Buttons().empty());
    EXPECT_TRUE(engine::AccessibleUi::TakeSaid().empty());

    NameButtons();
    engine::AccessibleUi::Say("heard");
    engine::AccessibleUi::Say("");
    EXPECT_EQ(engine::AccessibleUi::TakeSaid(), std::vector<std::string>{"heard"});
    EXPECT_TRUE(engine::AccessibleUi::TakeSaid().empty());
}

TEST_F(AccessibleUiTest, TheListHoldsWhatATapCouldReachInReadingOrderInPixels) {
    NameButtons();
    // A picture over Right's middle takes its taps, so it is not listed; a hidden or
    // disabled button is not either.
    engine::GameObject& cover = world.scene().CreateObject("Cover", &canvas->transform());
    // Right covers 400 to 600 by 100 to 200 units, with its middle at (500, 150). The cover spans
    // 450 to 550 by 120 to 180, so it hides that middle and leaves the button's edges free.
    auto& coverRect = cover.AddComponent<engine::UiRect>();
    coverRect.position = {450.0f, 120.0f};
    coverRect.size = {100.0f, 60.0f};
    cover.AddComponent<engine::UiImage>();
    Button("Hidden", {100.0f, 800.0f}).gameObject().SetActive(false);
    Button("Off", {400.0f, 800.0f}).interactable = false;
    world.Frame();

    EXPECT_EQ(Labels(), (std::vector<std::string>{"Left-en", "Low-en"}));
    const engine::AccessibleButton& left = engine::AccessibleUi::Buttons().front();
    EXPECT_EQ(left.id, IdOf("Left"));
    // Left's rect of (100, 100, 200, 100) units, doubled into pixels.
    EXPECT_EQ(left.rect, glm::vec4(200.0f, 200.0f, 400.0f, 200.0f));
    EXPECT_EQ(engine::AccessibleUi::Language(), "en");
}

// Versions are compared only as equal or different; how far the number moves is left open.
TEST_F(AccessibleUiTest, TheVersionMovesOnlyWhenTheListItsLanguageOrTheFocusChanges) {
    NameButtons();
    world.Frame();
    const auto first = engine::AccessibleUi::Version();
    world.Frame();
    world.Frame();
    EXPECT_EQ(engine::AccessibleUi::Version(), first) << "nothing changed";

    buttons["Low"]->gameObject().SetActive(false);
    world.Frame();
    const auto hidden = engine::AccessibleUi::Version();
    EXPECT_NE(hidden, first);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Left-en", "Right-en"}));

    // Naming again replaces the callbacks. The same two buttons stay listed, so only labels and
    // language can move the version here.
    NameButtons("ru");
    world.Frame();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Left-ru", "Right-ru"}));
    const auto russian = engine::AccessibleUi::Version();

    // Now only the focus changes, from none to Left, while the list and its language stay the
    // same.
    Key(KeyCode::Tab);
    EXPECT_NE(engine::AccessibleUi::Version(), russian);
    EXPECT_EQ(engine::AccessibleUi::FocusedId(), IdOf("Left"));
}

TEST_F(AccessibleUiTest, ASwitchSaysWhetherItIsOnAndTurningItMovesTheVersion) {
    switches["Low"] = false;
    NameButtons();
    world.Frame();
    const auto& listed = engine::AccessibleUi::Buttons();
    // Stops the test before the indexing below if the list is short. In reading order 0 is Left
    // and 2 is Low.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].on, std::nullopt) << "a plain button is no switch";
    EXPECT_EQ(listed[2].on, std::optional(false));
    const auto off = engine::AccessibleUi::Version();
    // Only the kept state changes; the next frame has to ask for it again and notice the
    // difference.
    switches["Low"] = true;
    world.Frame();
    EXPECT_EQ(engine::AccessibleUi::Buttons()[2].on, std::optional(true));
    EXPECT_NE(engine::AccessibleUi::Version(), off);
}

// A press waits for the next frame. The second frame shows that it is used up and does not click
// again.
TEST_F(AccessibleUiTest, APagePressClicksItsButtonOnceAndFocusesIt) {
    NameButtons();
    world.Frame();
    engine::AccessibleUi::Press(IdOf("Low"));
    world.Frame();
    world.Frame();
    EXPECT_EQ(clicks["Low"], 1);
    EXPECT_EQ(clicks["Left"] + clicks["Right"], 0);
    EXPECT_EQ(engine::AccessibleUi::FocusedId(), IdOf("Low"));
}

TEST_F(AccessibleUiTest, ThePagesFocusWinsOverTheKeysOfTheSameFrameAndCanBeNone) {
    NameButtons();
    world.Frame();
    // The page took Tab to its second button while the game saw the same Tab.
    engine::AccessibleUi::Focus(IdOf("Right"));
    // With nothing focused, Tab alone would land on Left, so ending on Right shows that the page's
    // request won. It also holds through the second frame, in which the key is released.
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Right");
    // An id of 0 stands for no button: it clears the focus, and FocusedId gives it back when
    // nothing is focused.
    engine::AccessibleUi::Focus(0);
    world.Frame();
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(engine::AccessibleUi::FocusedId(), 0);
}

TEST_F(AccessibleUiTest, APressOfAButtonNoLongerShownOrOfAnotherSceneDoesNothing) {
    NameButtons();
    world.Frame();
    // The id is taken while Low is still listed, as a page would hold it, and the button is hidden
    // before the press arrives.
    const int low = IdOf("Low");
    buttons["Low"]->gameObject().SetActive(false);
    engine::AccessibleUi::Press(low);
    world.Frame();
    EXPECT_EQ(clicks["Low"], 0);

    // A press that comes while the scene is replaced is forgotten with it.
    const auto before = engine::AccessibleUi::Version();
    // No frame runs between this press and the change of scene, so the press is still waiting when
    // its button goes away.
    engine::AccessibleUi::Press(IdOf("Left"));
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPending();
    // The change of scene by itself empties the list and moves the version, before any frame of
    // the new scene.
    EXPECT_NE(engine::AccessibleUi::Version(), before);
    EXPECT_TRUE(engine::AccessibleUi::Buttons().empty());
    // The fixture's canvas belonged to the replaced scene. It has to point to a new one before
    // Button is called, since Button hangs its object under it.
    canvas = &world.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    canvas->AddComponent<engine::UiRect>().size = {768.0f, 1280.0f};
    // Reading clicks["Low"] above added an entry with a zero, which would make the empty() check
    // below fail even without a click.
    clicks.clear();
    Button("Fresh", {100.0f, 100.0f});
    // Two frames give a leftover press the chance to land after Fresh has been listed too.
    world.Frame();
    world.Frame();
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
