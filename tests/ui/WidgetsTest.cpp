// The shared widgets: language pictures and switches, the backdrop's fade, the darkening
// overlay's animation and its events, the loading picture and the modal panels' flag.
#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/Animator.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiSystem.h"
#include "state/RuvaLife.h"
#include "ui/widgets/DarkerUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/LoadingImgUI.h"
#include "ui/widgets/ModalPanelUI.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

// A value that matches neither English nor Russian, used to show that an update in such a language
// leaves the current sprite alone.
const auto kUnknownLanguage = static_cast<GameLanguages>(3);

class WidgetsTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const std::string& name) { return world.scene().CreateObject(name); }
    engine::UiImage& ImageOn(engine::GameObject& object) {
        return object.AddComponent<engine::UiImage>();
    }
    // Advances the world in frames of 0.05 s, so Run(0.2) makes four. The small tolerance keeps a
    // rounded sum that falls just short of the limit from adding an extra frame. A duration that
    // is not a multiple of 0.05 is rounded up to a whole frame.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            world.Frame(0.05);
        }
    }

    enginetest::Events events;  // outlives the world: components write to it while it closes
    enginetest::World world;
};

TEST_F(WidgetsTest, LanguagePictureFollowsEnglishAndRussianOnly) {
    engine::GameObject& object = Make("Play");
    engine::UiImage& image = ImageOn(object);
    // A sprite that neither language uses, so an update that wrongly touched the picture would
    // show.
    image.sprite = "authored";
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.SpriteEn = ImageButtonUI::TextSprite("Play");
    picture.SpriteRu = ImageButtonUI::TextSprite("Играть");

    RuvaLife::Language() = kUnknownLanguage;
    picture.UpdateLanguage();
    EXPECT_EQ(image.sprite, "authored");
    RuvaLife::Language() = GameLanguages::Russian;
    picture.UpdateLanguage();
    EXPECT_EQ(image.sprite, "text:Играть");
    RuvaLife::Language() = GameLanguages::English;
    picture.UpdateLanguage();
    EXPECT_EQ(image.sprite, "text:Play");
    // Repeated after a known language: the picture must keep the English sprite, not go back to
    // the authored one.
    RuvaLife::Language() = kUnknownLanguage;
    picture.UpdateLanguage();
    EXPECT_EQ(image.sprite, "text:Play");
}

TEST_F(WidgetsTest, LanguagePictureShowsAndHidesItsOwnObject) {
    engine::GameObject& object = Make("Next");
    auto& picture = object.AddComponent<ImageButtonUI>();
    picture.ButtonDeactive();
    EXPECT_FALSE(object.activeSelf());
    picture.ButtonActive();
    EXPECT_TRUE(object.activeSelf());
}

// Gives each pairing of state and language its own sprite name, so a single comparison tells which
// of the four was chosen. UpdateLanguage() is left to the tests, because one of them needs the
// switch as it is before any language has been applied.
class ToggleTest : public WidgetsTest {
protected:
    void SetUp() override {
        engine::GameObject& object = Make("Sound");
        image = &ImageOn(object);
        toggle = &object.AddComponent<ToggleImageButtonUI>();
        toggle->SpriteToggleOnEn = "on-en";
        toggle->SpriteToggleOffEn = "off-en";
        toggle->SpriteToggleOnRu = "on-ru";
        toggle->SpriteToggleOffRu = "off-ru";
    }
    engine::UiImage* image = nullptr;
    ToggleImageButtonUI* toggle = nullptr;
};

// The state is stored even while there is no sprite to show for it; the first UpdateLanguage()
// then picks the picture for the state already set.
TEST_F(ToggleTest, StateBeforeTheFirstLanguageShowsAnEmptyPicture) {
    toggle->SetValue(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->sprite, "");
    RuvaLife::Language() = GameLanguages::Russian;
    toggle->UpdateLanguage();
    EXPECT_EQ(image->sprite, "on-ru");
}

TEST_F(ToggleTest, LanguageChangeKeepsTheState) {
    RuvaLife::Language() = GameLanguages::English;
    toggle->UpdateLanguage();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(image->sprite, "off-en");
    toggle->SetValue(true);
    EXPECT_EQ(image->sprite, "on-en");
    RuvaLife::Language() = GameLanguages::Russian;
    toggle->UpdateLanguage();
    EXPECT_EQ(image->sprite, "on-ru");
    RuvaLife::Language() = kUnknownLanguage;
    toggle->UpdateLanguage();
    // With an unknown language the switch still changes its picture, using the sprites of the last
    // known one, here Russian.
    toggle->SetValue(false);
    EXPECT_EQ(image->sprite, "off-ru");
}

class SubstrateTest : public WidgetsTest {
protected:
    // A hidden backdrop whose colour is set before the scene wakes it, as a builder does.
    void Build(glm::vec4 color) {
        world.scene().BeginBuild();
        engine::GameObject& object = Make("Backdrop");
        image = &ImageOn(object);
        backdrop = &object.AddComponent<SubstrateUI>();
        backdrop->Color = color;
        world.scene().EndBuild();
        // Hidden only after the build has ended, so the component wakes with its colour in place
        // and Show() has to make the object active again.
        object.SetActive(false);
    }
    engine::UiImage* image = nullptr;
    SubstrateUI* backdrop = nullptr;
};

TEST_F(SubstrateTest, FadesInToTheColourAlphaInThirtyFiveHundredths) {
    Build({0.1f, 0.2f, 0.3f, 0.7f});
    backdrop->Show();
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.1f);
    Run(0.2);
    // 0.2 s of a 0.35 s fade towards 0.7 gives 0.7 * 0.2 / 0.35 = 0.4. The next 0.15 s completes
    // the 0.35 s, and the alpha must then stay at the target without overshooting.
    EXPECT_NEAR(backdrop->CurrentAlpha(), 0.4f, 1e-4);
    EXPECT_TRUE(backdrop->IsFading());
    Run(0.15);
    EXPECT_FLOAT_EQ(image->color.a, 0.7f);
    EXPECT_FALSE(backdrop->IsFading());
    Run(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 0.7f);
}

TEST_F(SubstrateTest, EveryShowRestartsFromZeroAndHideIsImmediate) {
    Build({0.0f, 0.0f, 0.0f, 0.7f});
    backdrop->Show();
    Run(0.1);
    // The first fade is already under way, so an alpha of zero right after this call, with no
    // frame between, can only come from a restart.
    backdrop->Show();
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    Run(0.1);
    backdrop->Hide();
    EXPECT_FALSE(backdrop->gameObject().activeSelf());
    // Hiding stops the fade but does not reset it: the alpha keeps its value while the object is
    // inactive, and the next Show() puts it back to zero.
    const float frozen = backdrop->CurrentAlpha();
    Run(0.5);
    EXPECT_FLOAT_EQ(backdrop->CurrentAlpha(), frozen);
    backdrop->Show();
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

// With a target alpha of zero there is nothing to fade, so one 0.05 s frame must finish it instead
// of the usual 0.35 s.
TEST_F(SubstrateTest, AClearColourEndsTheFadeOnItsFirstFrame) {
    Build({0.0f, 0.0f, 0.0f, 0.0f});
    backdrop->Show();
    Run(0.05);
    EXPECT_FALSE(backdrop->IsFading());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

class DarkerTest : public WidgetsTest {
protected:
    // Sets up a clear overlay under a canvas, with its animator, the component that drives it and
    // a recorder. The recorder writes the object's events into the shared list under the prefix
    // "d", which is why the tests count names such as "d.Event:Darkened". One frame runs before
    // the test body starts.
    void SetUp() override {
        engine::GameObject& canvas = Make("Canvas");
        canvas.AddComponent<engine::UiCanvas>();
        engine::GameObject& object = world.scene().CreateObject("Darker", &canvas.transform());
        object.AddComponent<engine::UiRect>().size = {768.0f, 1280.0f};
        overlay = &ImageOn(object);
        overlay->color = {0.0f, 0.0f, 0.0f, 0.0f};
        object.AddComponent<engine::Animator>().SetController(DarkerUI::MakeAnimation());
        darker = &object.AddComponent<DarkerUI>();
        darker->Overlay = overlay;
        object.AddComponent<enginetest::Recorder>(events, "d");
        world.Frame(0.02);
    }
    // Tests the point at half of the overlay's 768 by 1280 size; taps count as blocked only if the
    // overlay itself is what is hit.
    bool BlocksTaps() {
        return engine::UiSystem::HitTest(world.scene(), {384.0f, 640.0f}) == overlay;
    }
    engine::UiImage* overlay = nullptr;
    DarkerUI* darker = nullptr;
};

TEST_F(DarkerTest, DarkFadesInAndReportsDarkenedThenLightFadesOut) {
    EXPECT_FALSE(BlocksTaps());
    darker->DoDark();
    Run(0.2);
    EXPECT_EQ(darker->Anim->currentState(), "Dark");
    // Partway through the fade the event has not fired, yet taps are blocked already. By 0.5 s the
    // event must have come exactly once.
    EXPECT_EQ(enginetest::Count(events, "d.Event:Darkened"), 0);
    EXPECT_TRUE(BlocksTaps());
    Run(0.3);
    EXPECT_EQ(enginetest::Count(events, "d.Event:Darkened"), 1);
    EXPECT_TRUE(darker->IsDark());
    EXPECT_FLOAT_EQ(overlay->color.a, 1.0f);

    darker->DoLight();
    Run(0.5);
    EXPECT_EQ(enginetest::Count(events, "d.Event:Lightened"), 1);
    EXPECT_FALSE(darker->IsDark());
    EXPECT_EQ(darker->Anim->currentState(), "Clear");
    EXPECT_FLOAT_EQ(overlay->color.a, 0.0f);
    // Once clear again, the overlay must let taps through, although its object still covers the
    // same area.
    EXPECT_FALSE(BlocksTaps());
}

TEST_F(DarkerTest, LightInTheMiddleOfTheFadeCarriesOnFromWhereItIs) {
    darker->DoDark();
    Run(0.2);
    const float midway = overlay->color.a;
    EXPECT_GT(midway, 0.2f);
    darker->DoLight();
    // A single frame is enough to tell a smooth turn from a jump: starting again from full
    // darkness would put the alpha above the midway value, and snapping to clear would make it
    // zero.
    world.Frame(0.05);
    EXPECT_LT(overlay->color.a, midway);
    EXPECT_GT(overlay->color.a, 0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(overlay->color.a, 0.0f);
    // The fade was turned back before its end, so the darkened event must not fire, even late.
    EXPECT_EQ(enginetest::Count(events, "d.Event:Darkened"), 0);
}

// The object has no animator, so showing and hiding must work through its active flag alone.
TEST_F(WidgetsTest, LoadingPictureShowsAndHidesWithoutAnimation) {
    engine::GameObject& object = Make("Loading");
    auto& loading = object.AddComponent<LoadingImgUI>();
    loading.AnimHide();
    EXPECT_FALSE(object.activeSelf());
    loading.AnimShow();
    EXPECT_TRUE(object.activeSelf());
    loading.AnimHide();
    loading.JustShow();
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(WidgetsTest, ModalPanelShowsItsBackdropFirstAndIgnoresRepeats) {
    engine::GameObject& back = Make("Backdrop");
    ImageOn(back);
    auto& backdrop = back.AddComponent<SubstrateUI>();
    back.SetActive(false);
    engine::GameObject& object = Make("Panel");
    auto& panel = object.AddComponent<ModalPanelUI>();
    panel.Substrate = &backdrop;
    object.SetActive(false);

    panel.Show();
    EXPECT_TRUE(panel.IsShowed);
    EXPECT_TRUE(back.activeSelf());
    EXPECT_TRUE(object.activeSelf());
    Run(0.2);
    // A repeated Show does not restart the backdrop's fade.
    panel.Show();
    // No frame runs between the second Show() and this check, so a restarted fade would still read
    // zero here.
    EXPECT_GT(backdrop.CurrentAlpha(), 0.0f);
    panel.Hide();
    EXPECT_FALSE(back.activeSelf());
    EXPECT_FALSE(object.activeSelf());
    // Hiding a hidden panel must leave the flag false, not flip it.
    panel.Hide();
    EXPECT_FALSE(panel.IsShowed);
}

}  // namespace
