// What a screen reader calls a button, built as the interface builds them: a plate under a root
// that holds its caption or icon picture, in either language.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "state/RuvaLife.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SpokenLabels.h"
#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiStyle.h"

namespace {

// Builds the object tree a spoken label is read from: a root, its plate with the button, and a
// caption or icon beside the plate. Plate() must run before Picture(), which hangs its objects on
// the root that Plate() made.
class SpokenLabelsTest : public ::testing::Test {
protected:
    // A root with a tappable plate; returns the plate's button.
    engine::UiButton& Plate(const std::string& name) {
        root = &world.scene().CreateObject(name);
        engine::GameObject& plate = world.scene().CreateObject("Plate", &root->transform());
        plate.AddComponent<engine::UiImage>();
        return plate.AddComponent<engine::UiButton>();
    }
    // The root's language picture showing `en` or `ru` as the language says.
    void Picture(const std::string& en, const std::string& ru) {
        // The image sits on a child of the root, while the component that chooses its sprite sits
        // on the root itself. The sprite is chosen by the UpdateLanguage() call at the end, so the
        // language has to be set before this method is called.
        engine::GameObject& caption = world.scene().CreateObject("Caption", &root->transform());
        auto& picture = root->AddComponent<ImageButtonUI>();
        picture.Img = &caption.AddComponent<engine::UiImage>();
        picture.SpriteEn = en;
        picture.SpriteRu = ru;
        picture.UpdateLanguage();
    }

    enginetest::World world;
    // Root of the latest Plate() call; each new plate replaces it, though button references
    // returned earlier stay usable.
    engine::GameObject* root = nullptr;
};

TEST_F(SpokenLabelsTest, ACaptionIsSaidInTheLanguageShown) {
    engine::UiButton& button = Plate("PlayBtn");
    RuvaLife::Language() = GameLanguages::Russian;
    Picture(ImageButtonUI::TextSprite("Play"), ImageButtonUI::TextSprite("Играть"));
    EXPECT_EQ(SpokenLabels::Of(button), "Играть");
    EXPECT_EQ(SpokenLabels::LanguageTag(), "ru");
    RuvaLife::Language() = GameLanguages::English;
    // Changing the language does not by itself redraw the caption here, so the picture is told to
    // choose again before its label is read.
    root->GetComponent<ImageButtonUI>()->UpdateLanguage();
    EXPECT_EQ(SpokenLabels::Of(button), "Play");
    EXPECT_EQ(SpokenLabels::LanguageTag(), "en");
}

TEST_F(SpokenLabelsTest, AnIconIsSaidByWhatItDoesAndAGivenNameWinsOverAnything) {
    RuvaLife::Language() = GameLanguages::English;
    engine::UiButton& pause = Plate("PauseBtn");
    Picture("hud-pause", "hud-pause");
    // The icon has no words in its sprite name, so the expected label comes from the game's text
    // table, in the current language.
    EXPECT_EQ(SpokenLabels::Of(pause), RuvaLife::Text("spoken.pause"));

    // The "…" of a talk offered says nothing by itself.
    engine::UiButton& talk = Plate("StartDialogBtn");
    Picture(ImageButtonUI::TextSprite("…"), ImageButtonUI::TextSprite("…"));
    EXPECT_EQ(SpokenLabels::Of(talk), RuvaLife::Text("spoken.talk"));

    engine::UiButton& check = Plate("Check1Btn");
    auto& toggle = root->AddComponent<ToggleImageButtonUI>();
    toggle.Img =
        &world.scene().CreateObject("Mark", &root->transform()).AddComponent<engine::UiImage>();
    toggle.SpriteToggleOnEn = toggle.SpriteToggleOnRu = UiStyle::CheckOn;
    toggle.SpriteToggleOffEn = toggle.SpriteToggleOffRu = UiStyle::CheckOff;
    toggle.UpdateLanguage();
    EXPECT_EQ(SpokenLabels::Of(check), "") << "a check box's picture has no words";
    // The result has three outcomes: true or false for a switch's state, and no value for a button
    // that is not a switch.
    EXPECT_EQ(SpokenLabels::On(check), std::optional(false));
    toggle.SetValue(true);
    EXPECT_EQ(SpokenLabels::On(check), std::optional(true));
    EXPECT_EQ(SpokenLabels::On(pause), std::nullopt) << "a plain button is no switch";
    // The root is still the check box's, so the name goes to that button and not to the pause or
    // talk button.
    SpokenNameUI::Give(*root, {"Manual control", "Ручное управление"});
    EXPECT_EQ(SpokenLabels::Of(check), "Manual control");
    RuvaLife::Language() = GameLanguages::Russian;
    // No UpdateLanguage() call is needed this time: a given name is picked by language at the
    // moment it is asked for.
    EXPECT_EQ(SpokenLabels::Of(check), "Ручное управление");
}

// The root has no language picture here; the label comes from a text component on the plate's
// sibling.
TEST_F(SpokenLabelsTest, ANoticeIsSaidByTheTextBesideItsPlaque) {
    engine::UiButton& plaque = Plate("SaveNotice");
    engine::GameObject& label = world.scene().CreateObject("Label", &root->transform());
    label.AddComponent<engine::UiText>().text = "Progress saved";
    EXPECT_EQ(SpokenLabels::Of(plaque), "Progress saved");
}

}  // namespace
