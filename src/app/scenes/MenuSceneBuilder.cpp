/*
 * Builds the main menu's objects and wires them to MainController. Build makes the controller
 * first, because the helpers that make controls and panels store widgets in its fields and capture
 * its address in button callbacks. The options, credits and gallery panels each get a backdrop and
 * labels, and the controller gets a pointer to the panel, so a tap runs from button to callback to
 * controller or panel. Pictures that change with the language are gathered in the controller's
 * LanguagePictures. Later siblings lie above earlier ones, so the build order matters.
 */
#include "app/scenes/MenuSceneBuilder.h"

#include <string>
#include <tuple>

#include "app/scenes/ResetLockBuilder.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiKeyGroup.h"
#include "scenes/MainController.h"
#include "scenes/PanelAboutUI.h"
#include "scenes/PanelGalleryUI.h"
#include "scenes/PanelOptionsUI.h"
#include "state/RuvaLife.h"
#include "state/StoryGallery.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/PanelConfirmUI.h"
#include "ui/widgets/PanelSettingsUI.h"
#include "ui/widgets/SaveNoticeUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/TurnPhoneUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiStyle.h"

namespace {

using engine::GameObject;
using glm::vec2;

// A warm evening sky over two green hills.
void Scenery(UiFactory& ui, GameObject& canvas) {
    ui.Image(canvas, "Sky", {0.0f, 0.0f}, {768.0f, 1280.0f}, {}, UiStyle::Sky);
    // The lower sky reaches the bottom and the sides of any screen; the hills lie on its bottom.
    UiFactory::Fill(
        ui.Image(canvas, "SkyLow", {0.0f, 560.0f}, {768.0f, 720.0f}, {}, UiStyle::SkyLow)
            .gameObject());
    // In the corner of the sky, clear of the title below it.
    ui.Image(canvas, "Sun", {566.0f, 24.0f}, {150.0f, 150.0f}, UiStyle::LargeCircle, UiStyle::Sun);
    // Both hills are wide ovals that run far off the screen. In the 1280 high layout HillBack
    // spans 1010 to 1630, so only its top 270 units show, and HillFront spans 1070 to 1690, so 210
    // show. HillFront is built second to cover HillBack where they cross, between x 220 and 600.
    engine::UiImage& back = ui.Image(canvas, "HillBack", {-260.0f, 1010.0f}, {860.0f, 620.0f},
                                     UiStyle::LargeCircle, UiStyle::HillDark);
    engine::UiImage& front = ui.Image(canvas, "HillFront", {220.0f, 1070.0f}, {860.0f, 620.0f},
                                      UiStyle::LargeCircle, UiStyle::Hill);
    UiFactory::Pin(back.gameObject(), UiFactory::Bottom);
    UiFactory::Pin(front.gameObject(), UiFactory::Bottom);
}

// Links the panel and the controller both ways. No saved setting is read here: the panel only
// receives pointers to its labels, switches and sliders, through which it can show the current
// values later.
void BuildOptions(UiFactory& ui, GameObject& canvas, MainController& menu) {
    // The backdrop is a sibling of the panel, not its child, and is built first so that it lies
    // under it.
    SubstrateUI& backdrop = ui.Backdrop(canvas, "OptionsBackdrop");
    GameObject& root = ui.Panel(canvas, "PanelOptions", {54.0f, 140.0f}, {660.0f, 1000.0f});
    auto& panel = root.AddComponent<PanelOptionsUI>();
    panel.Substrate = &backdrop;
    panel.MainController = &menu;
    menu.PanelOptions = &panel;
    // The callbacks run long after this function has returned, so they copy these pointers. Both
    // components must therefore outlive the buttons and keep their addresses.
    PanelOptionsUI* p = &panel;
    MainController* m = &menu;

    // The shadow copy comes first in the returned pair, so the back field has to be first in the
    // tie as well.
    std::tie(panel.TitleBackText, panel.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 24.0f}, {660.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    // Each switch mutes; the slider beside it sets the volume.
    panel.SoundBtn =
        &ui.Toggle(root, "SoundBtn", {40.0f, 130.0f}, {270.0f, 96.0f}, Caption::Of("menu.sound_on"),
                   Caption::Of("menu.sound_off"), [p] { p->ToggleSound(); });
    panel.SoundSlider = &ui.Slider(root, "SoundSlider", {340.0f, 130.0f}, 280.0f);
    panel.SoundSlider->OnChanged = [p](int percent) { p->SetSoundVolume(percent); };
    panel.MusicBtn =
        &ui.Toggle(root, "MusicBtn", {40.0f, 246.0f}, {270.0f, 96.0f}, Caption::Of("menu.music_on"),
                   Caption::Of("menu.music_off"), [p] { p->ToggleMusic(); });
    panel.MusicSlider = &ui.Slider(root, "MusicSlider", {340.0f, 246.0f}, 280.0f);
    panel.MusicSlider->OnChanged = [p](int percent) { p->SetMusicVolume(percent); };

    // Makes a caption that is a picture but not a button: the image starts without a sprite, and
    // ImageButtonUI carries one text sprite per language. Joining LanguagePictures is what lets
    // the controller reach it. The reference captures are fine because the lambda is called only
    // inside this function.
    auto languagePicture = [&](const std::string& name, vec2 pos, vec2 size, const Caption& c) {
        engine::UiImage& image = ui.Image(root, name, pos, size, {}, UiStyle::Ink);
        auto& picture = image.gameObject().AddComponent<ImageButtonUI>();
        picture.SpriteEn = ImageButtonUI::TextSprite(c.en);
        picture.SpriteRu = ImageButtonUI::TextSprite(c.ru);
        menu.LanguagePictures.push_back(&picture);
    };
    languagePicture("ControlsTitle", {80.0f, 370.0f}, {500.0f, 54.0f},
                    Caption::Of("menu.controls"));
    // Each caption is placed by hand beside its box. This box spans x 44 to 140 and its caption
    // starts at 144; both are centred on y 482 (434 + 48 and 452 + 30). Move them together.
    panel.ControlDynamicBtn = &ui.Check(root, "ControlDynamicBtn", {44.0f, 434.0f}, 96.0f,
                                        [p] { p->SetControlDynamicOn(); });
    languagePicture("ControlDynamicCaption", {144.0f, 452.0f}, {170.0f, 60.0f},
                    Caption::Of("menu.dynamic"));
    panel.ControlStopperBtn = &ui.Check(root, "ControlStopperBtn", {334.0f, 434.0f}, 96.0f,
                                        [p] { p->SetControlStopperOn(); });
    // A check box has the same sprites in both languages and its caption is a separate object, so
    // the box itself needs a spoken name.
    SpokenNameUI::Give(panel.ControlDynamicBtn->gameObject(),
                       Caption::Of("spoken.control_dynamic"));
    SpokenNameUI::Give(panel.ControlStopperBtn->gameObject(), Caption::Of("spoken.control_manual"));
    languagePicture("ControlStopperCaption", {434.0f, 452.0f}, {170.0f, 60.0f},
                    Caption::Of("menu.manual"));

    // The values follow the field order of Layout. From the row corner at x 50 the switches land
    // at 50, 164 and 278, and Reset at 50 + 346 = 396. With a width of 220 it ends at 616, inside
    // the 660 wide panel.
    ResetLockBuilder::Build(ui, root, panel,
                            {{60.0f, 570.0f},
                             {540.0f, 100.0f},
                             UiStyle::SmallSize,
                             {50.0f, 687.0f},
                             220.0f,
                             "menu.reset",
                             "menu.locked"});
    menu.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {40.0f, 860.0f}, {280.0f, 100.0f},
                                               UiStyle::Primary, Caption::Of("menu.back"),
                                               [m] { m->HideOptions(); }));
    menu.LanguagePictures.push_back(
        &ui.Button(root, "SettingsBtn", {340.0f, 860.0f}, {280.0f, 100.0f}, UiStyle::Accent,
                   Caption::Of("menu.more"), [p] { p->ShowSettings(); }));
    // Only root is hidden here; the settings panel below is built on the canvas, not inside root.
    root.SetActive(false);
    // Above the options panel, so it is built after it.
    panel.Settings = &PanelSettingsUI::Build(ui, canvas);
    panel.Settings->Covers = &panel.gameObject();
    // A change made in the settings panel must reach both the menu's language pictures and the
    // control type shown in the options panel beneath it.
    panel.Settings->OnChanged = [m, p] {
        m->OnUpdateLanguage();
        p->ShowControlType();
    };
}

void BuildAbout(UiFactory& ui, GameObject& canvas, MainController& menu) {
    SubstrateUI& backdrop = ui.Backdrop(canvas, "AboutBackdrop");
    // Tall enough for every line in two rows at the largest text size.
    GameObject& root = ui.Panel(canvas, "PanelAbout", {54.0f, 20.0f}, {660.0f, 1240.0f});
    auto& panel = root.AddComponent<PanelAboutUI>();
    panel.Substrate = &backdrop;
    menu.PanelAbout = &panel;
    MainController* m = &menu;

    std::tie(panel.TitleBackText, panel.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 24.0f}, {660.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    panel.Line1Text = &ui.Text(root, "Line1Text", {40.0f, 108.0f}, {580.0f, 100.0f},
                               UiStyle::HintSize, UiStyle::Ink);
    panel.DevelopersText = &ui.Text(root, "Line1Name", {40.0f, 208.0f}, {580.0f, 60.0f},
                                    UiStyle::BodySize, UiStyle::Primary);
    panel.Line2Text = &ui.Text(root, "Line2Text", {40.0f, 268.0f}, {580.0f, 56.0f},
                               UiStyle::HintSize, UiStyle::Ink);
    // One row per entry of kMadeWith, so CreditNames and CreditLicences need at least as many
    // slots. Rows are 102 apart and 100 high: the first starts at 326 and the seventh at 326 + 612
    // = 938, ending at 1038. An eighth would start at 1040, on top of Line3Text.
    for (std::size_t i = 0; i < PanelAboutUI::kMadeWith.size(); ++i) {
        const float y = 326.0f + 102.0f * static_cast<float>(i);
        const std::string row = "Credit" + std::to_string(i + 1);
        panel.CreditNames[i] =
            &ui.Text(root, row + "Name", {40.0f, y}, {310.0f, 100.0f}, UiStyle::HintSize,
                     UiStyle::Primary, engine::TextAlign::MiddleLeft);
        panel.CreditLicences[i] =
            &ui.Text(root, row + "Licence", {350.0f, y}, {270.0f, 100.0f}, UiStyle::HintSize,
                     UiStyle::Ink, engine::TextAlign::MiddleRight);
    }
    panel.Line3Text = &ui.Text(root, "Line3Text", {40.0f, 1040.0f}, {580.0f, 100.0f},
                               UiStyle::HintSize, UiStyle::Ink);
    menu.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {180.0f, 1138.0f}, {300.0f, 96.0f},
                                               UiStyle::Primary, Caption::Of("menu.back"),
                                               [m] { m->HideAbout(); }));
    root.SetActive(false);
}

void BuildMenuControls(UiFactory& ui, GameObject& canvas, MainController& menu) {
    MainController* m = &menu;
    const Caption title = Caption::Of("menu.game_title");
    // The title is a plain image, not an ImageButtonUI, so it can't join LanguagePictures. It
    // starts in English, and the controller gets both sprites to swap them itself.
    menu.BigTitle = &ui.Image(canvas, "BigTitle", {64.0f, 150.0f}, {640.0f, 190.0f},
                              ImageButtonUI::TextSprite(title.en), UiStyle::Primary);
    menu.BigTitleEng = ImageButtonUI::TextSprite(title.en);
    menu.BigTitleRus = ImageButtonUI::TextSprite(title.ru);
    menu.PlayBtn = &ui.Button(canvas, "PlayBtn", {184.0f, 470.0f}, {400.0f, 140.0f},
                              UiStyle::Primary, Caption::Of("menu.play"), [m] { m->GoToMap(); });
    ImageButtonUI& options =
        ui.Button(canvas, "OptionBtn", {204.0f, 650.0f}, {360.0f, 104.0f}, UiStyle::Secondary,
                  Caption::Of("menu.options"), [m] { m->ShowOptions(); });
    ImageButtonUI& about =
        ui.Button(canvas, "AboutBtn", {204.0f, 790.0f}, {360.0f, 104.0f}, UiStyle::Secondary,
                  Caption::Of("menu.credits"), [m] { m->ShowAbout(); });
    menu.OptionBtn = &options.gameObject();
    menu.AboutBtn = &about.gameObject();
    std::tie(menu.LngNameBackText, menu.LngNameText) =
        ui.Shadowed(canvas, "LngNameText", {184.0f, 925.0f}, {400.0f, 56.0f}, 36.0f, UiStyle::Ink,
                    UiFactory::Backing::Scene);
    ImageButtonUI& change =
        ui.Button(canvas, "ChangeLngBtn", {259.0f, 990.0f}, {250.0f, 100.0f}, UiStyle::Accent,
                  Caption::Of("menu.language"), [m] { m->ShowLanguageFlags(); });
    // The number passed to SetLanguage picks the language: 1 is Russian, 2 is English.
    ImageButtonUI& russian =
        ui.Button(canvas, "LngRusBtn", {114.0f, 990.0f}, {250.0f, 100.0f}, UiStyle::Accent,
                  Caption::Of("menu.russian"), [m] { m->SetLanguage(1); });
    ImageButtonUI& english =
        ui.Button(canvas, "LngEngBtn", {404.0f, 990.0f}, {250.0f, 100.0f}, UiStyle::Accent,
                  Caption::Of("menu.english"), [m] { m->SetLanguage(2); });
    menu.ChangeLngBtn = &change.gameObject();
    menu.LngRusBtn = &russian.gameObject();
    menu.LngEngBtn = &english.gameObject();
    // The two language buttons share the row at y 990 with ChangeLngBtn and overlap it: they span
    // 114 to 364 and 404 to 654, while it spans 259 to 509. They start hidden so that only the
    // chooser's opening button shows.
    menu.LngRusBtn->SetActive(false);
    menu.LngEngBtn->SetActive(false);
    // The controller's fields for these five hold only the game objects, so their caption pictures
    // are handed over here.
    for (ImageButtonUI* picture : {&options, &about, &change, &russian, &english}) {
        menu.LanguagePictures.push_back(picture);
    }
}

// The story gallery and the new game share the bottom row; each shows only when it applies.
void BuildStoryAgain(UiFactory& ui, GameObject& canvas, MainController& menu) {
    MainController* m = &menu;
    menu.GalleryBtn =
        &ui.Button(canvas, "GalleryBtn", {84.0f, 1110.0f}, {290.0f, 100.0f}, UiStyle::Secondary,
                   Caption::Of("menu.the_story"), [m] { m->ShowGallery(); });
    menu.NewGameBtn =
        &ui.Button(canvas, "NewGameBtn", {394.0f, 1110.0f}, {290.0f, 100.0f}, UiStyle::Danger,
                   Caption::Of("menu.new_game"), [m] { m->AskNewGame(); });

    SubstrateUI& backdrop = ui.Backdrop(canvas, "GalleryBackdrop");
    GameObject& root = ui.Panel(canvas, "PanelGallery", {54.0f, 200.0f}, {660.0f, 880.0f});
    auto& gallery = root.AddComponent<PanelGalleryUI>();
    gallery.Substrate = &backdrop;
    menu.PanelGallery = &gallery;
    PanelGalleryUI* g = &gallery;
    std::tie(gallery.TitleBackText, gallery.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 24.0f}, {660.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    for (int page = 1; page <= StoryGallery::kPageCount; ++page) {
        const int column = (page - 1) % 2;
        const int line = (page - 1) / 2;
        const std::string number = std::to_string(page);
        const Caption caption = page < StoryGallery::kPageCount
                                    ? Caption::Of("menu.episode_page", {{"number", number}})
                                    : Caption::Of("menu.the_end");
        // Buttons are added in page order, so page n is at index n - 1. The callback copies page,
        // because the loop variable changes and is gone by the time of a tap.
        gallery.PageBtns.push_back(&ui.Button(root, "Page" + number + "Btn",
                                              {40.0f + 300.0f * static_cast<float>(column),
                                               130.0f + 130.0f * static_cast<float>(line)},
                                              {280.0f, 110.0f}, UiStyle::Accent, caption,
                                              [g, page] { g->ShowPage(page); }));
    }
    menu.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {180.0f, 740.0f}, {300.0f, 100.0f},
                                               UiStyle::Primary, Caption::Of("menu.back"),
                                               [m] { m->HideGallery(); }));
    root.SetActive(false);
    // Above every panel, so it is built last.
    menu.Confirm = &PanelConfirmUI::Build(ui, canvas, "NewGameConfirm");
}

}  // namespace

void MenuSceneBuilder::Build(engine::Scene& scene) {
    scene.BeginBuild();
    UiFactory ui(scene);
    GameObject& controller = scene.CreateObject("MainController");
    auto& menu = controller.AddComponent<MainController>();
    controller.AddComponent<engine::AudioSource>();
    menu.AudioClickSmall = engine::MakeClip("sfx:click");
    // Music has its own object and source, so its looping clip stays apart from the source on the
    // controller's object. Only the clip and the loop flag are set here; the controller gets the
    // source to work with.
    auto& music = scene.CreateObject("MenuMusic").AddComponent<engine::AudioSource>();
    music.clip = engine::MakeClip("music:menu");
    music.loop = true;
    menu.MusicSource = &music;

    GameObject& canvas = ui.Canvas("MenuCanvas");
    // The menu's own buttons are walked by keys when no panel is up.
    canvas.AddComponent<engine::UiKeyGroup>();
    // The sky and hills go first so that everything built after them on this canvas lies in front.
    Scenery(ui, canvas);
    BuildMenuControls(ui, canvas, menu);
    BuildOptions(ui, canvas, menu);
    BuildAbout(ui, canvas, menu);
    BuildStoryAgain(ui, canvas, menu);
    // In the sky above the title, over every panel.
    SaveNoticeUI::Build(ui, canvas, {54.0f, 40.0f});
    TurnPhoneUI::Build(ui);
    // The loading picture is already shown when it is made, so the scene starts covered; the
    // controller needs this pointer to reach it.
    menu.LoadingImg = &ui.Loading();
    scene.EndBuild();
}
