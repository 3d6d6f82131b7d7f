/*
 * Builds the map screen in code and hands its parts to a MapController. Build makes the controller
 * first, because each helper that follows stores pointers to its widgets in the controller's
 * fields or in a panel component the controller points to. Control comes back the other way: the
 * buttons hold callbacks that call the controller through a raw pointer. The friend card, the
 * reset panel and the rating panel are built complete and then switched off, so the screen starts
 * with the map alone. Positions are laid out for a canvas 768 wide and 1280 high.
 */
#include "app/scenes/MapSceneBuilder.h"

#include <string>
#include <tuple>

#include "app/scenes/ResetLockBuilder.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "scenes/LevelPointsPanelUI.h"
#include "scenes/MapController.h"
#include "scenes/PanelFriendUI.h"
#include "scenes/PanelLivesUI.h"
#include "scenes/PanelRateUI.h"
#include "state/GameState.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/TurnPhoneUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiStyle.h"

namespace {

using engine::GameObject;
using glm::vec2;

// Friend numbers start at 1. The row of friends and the friend card both take their picture names
// from here, so a button and its card show the same portrait.
std::string FriendPortrait(int n) {
    return "portrait:friend" + std::to_string(n);
}

void Scenery(UiFactory& ui, GameObject& canvas) {
    ui.Image(canvas, "Grass", {0.0f, 0.0f}, {768.0f, 1280.0f}, {}, UiStyle::Hill);
    // The sky reaches the top and the sides of any screen; the field lies on its bottom.
    UiFactory::Fill(
        ui.Image(canvas, "Sky", {0.0f, 0.0f}, {768.0f, 270.0f}, {}, UiStyle::Sky).gameObject());
    // Wider and lower than the layout on purpose: it runs from x -120 to 888 and down to y 1460,
    // so the upper part of the circle forms a rounded hill.
    engine::UiImage& field = ui.Image(canvas, "Field", {-120.0f, 900.0f}, {1008.0f, 560.0f},
                                      UiStyle::Circle, UiStyle::HillDark);
    UiFactory::Pin(field.gameObject(), UiFactory::Bottom);
}

void BuildFriends(UiFactory& ui, GameObject& canvas, MapController& map) {
    // The order in the tie matters: the first text returned goes to the back field, the second to
    // the title in front.
    std::tie(map.FriendTitleBackTxt, map.FriendTitleTxt) =
        ui.Shadowed(canvas, "FriendTitleTxt", {0.0f, 20.0f}, {768.0f, 76.0f}, UiStyle::TitleSize,
                    UiStyle::Primary, UiFactory::Backing::Scene);
    // Lets the loop fill the controller's separately named fields; entry i belongs to friend i +
    // 1.
    GameObject** buttons[] = {&map.Friend1Btn, &map.Friend2Btn, &map.Friend3Btn, &map.Friend4Btn,
                              &map.Friend5Btn};
    MapController* m = &map;
    // Each portrait is 128 wide with a step of 148, which leaves gaps of 20. The fifth spans 616
    // to 744, so the row has a margin of 24 on both sides.
    for (int i = 0; i < 5; ++i) {
        const int n = i + 1;
        *buttons[i] = &ui.Portrait(canvas, "Friend" + std::to_string(n) + "Btn",
                                   {24.0f + 148.0f * static_cast<float>(i), 110.0f}, 128.0f,
                                   FriendPortrait(n), [m, n] { m->ShowFriend(n); });
        // The button shows a picture without words, so it is given a spoken name that carries the
        // friend's number.
        SpokenNameUI::Give(**buttons[i],
                           Caption::Of("spoken.friend", {{"number", std::to_string(n)}}));
    }
}

// Twenty level points winding over four rows, with a dot between neighbours.
void BuildPoints(UiFactory& ui, GameObject& canvas, MapController& map) {
    GameObject& root = ui.Panel(canvas, "PointsPlace", {34.0f, 290.0f}, {700.0f, 610.0f},
                                glm::vec4(glm::vec3(UiStyle::Panel), 0.92f));
    auto& strip = root.AddComponent<LevelPointsPanelUI>();
    map.PointsPlace = &strip;
    const float point = 64.0f;
    // Odd rows run right to left, so the path never jumps across the panel. Level 4 lies at (610,
    // 90), level 5 right below it at (610, 233), and level 9 ends that row at (90, 233).
    auto centre = [](int level) {
        const int row = level / 5;
        const int column = row % 2 == 0 ? level % 5 : 4 - level % 5;
        return vec2(90.0f + 130.0f * static_cast<float>(column),
                    90.0f + 143.0f * static_cast<float>(row));
    };
    // Twenty points have 19 gaps, so the last dot is index 18. Dot 4 sits between levels 4 and 5
    // at (610, 161.5); taking off 10, half its size, gives its top left corner. A dot's name
    // carries the number of the level it leads to, one above its index.
    for (int level = 0; level + 1 < 20; ++level) {
        const vec2 middle = (centre(level) + centre(level + 1)) * 0.5f;
        strip.DotLevel[level] =
            ui.Image(root, "DotLevel" + std::to_string(level + 1), middle - 10.0f, vec2(20.0f),
                     UiStyle::Circle, UiStyle::PanelEdge)
                .gameObject()
                .GetComponent<engine::UiRect>();
    }
    // The points are named from 0, unlike the dots. Level 0 alone starts in the primary colour.
    for (int level = 0; level < 20; ++level) {
        strip.PointLevel[level] =
            ui.Image(root, "PointLevel" + std::to_string(level), centre(level) - point / 2.0f,
                     vec2(point), UiStyle::Circle,
                     level == 0 ? UiStyle::Primary : UiStyle::Secondary)
                .gameObject()
                .GetComponent<engine::UiRect>();
    }
    // Made at the panel's corner, not yet on a point. At 92 wide against 64 it shows 14 units on
    // every side of a point it is centred on.
    strip.CurrentPoint = ui.Image(root, "CurrentPoint", {0.0f, 0.0f}, vec2(92.0f), UiStyle::Circle,
                                  glm::vec4(glm::vec3(UiStyle::Accent), 0.8f))
                             .gameObject()
                             .GetComponent<engine::UiRect>();
}

// The card for one friend, shared by all five. Title and description are created without their
// words here; the card component receives the pointers to them and the five portrait names.
void BuildFriendCard(UiFactory& ui, GameObject& canvas, MapController& map) {
    SubstrateUI& backdrop = ui.Backdrop(canvas, "FriendBackdrop");
    GameObject& root = ui.Panel(canvas, "PanelFriend", {64.0f, 200.0f}, {640.0f, 860.0f});
    auto& card = root.AddComponent<PanelFriendUI>();
    card.Substrate = &backdrop;
    map.PanelFriend = &card;
    // The frame is 220 wide and the photo 200, set 10 further in on each axis, so an even rim
    // shows around it.
    ui.Image(root, "PhotoFrame", {210.0f, 36.0f}, {220.0f, 220.0f}, UiStyle::Circle,
             UiStyle::PanelEdge);
    card.PhotoImg =
        &ui.Image(root, "PhotoImg", {220.0f, 46.0f}, {200.0f, 200.0f}, {}, UiStyle::Light);
    std::string* portraits[] = {&card.SpriteFriend1, &card.SpriteFriend2, &card.SpriteFriend3,
                                &card.SpriteFriend4, &card.SpriteFriend5};
    for (int i = 0; i < 5; ++i) {
        *portraits[i] = FriendPortrait(i + 1);
    }
    std::tie(card.TitleBackText, card.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 270.0f}, {640.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    card.DescText = &ui.Text(root, "DescText", {40.0f, 370.0f}, {560.0f, 300.0f}, UiStyle::BodySize,
                             UiStyle::Ink);
    MapController* m = &map;
    map.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {170.0f, 720.0f}, {300.0f, 100.0f},
                                              UiStyle::Primary, Caption::Of("map.back"),
                                              [m] { m->HideFriendPanel(); }));
    // Switched off last, once the card is fully wired. The backdrop is a separate object on the
    // canvas, which the card reaches through Substrate.
    root.SetActive(false);
}

// Despite its name this is the panel for starting a new game: the canvas's ResetBtn opens it, and
// ResetLockBuilder adds the reset controls to it.
void BuildLives(UiFactory& ui, GameObject& canvas, MapController& map) {
    SubstrateUI& backdrop = ui.Backdrop(canvas, "LivesBackdrop");
    GameObject& root = ui.Panel(canvas, "PanelLives", {54.0f, 260.0f}, {660.0f, 740.0f});
    auto& panel = root.AddComponent<PanelLivesUI>();
    panel.Substrate = &backdrop;
    map.PanelLives = &panel;
    engine::UiImage& heading =
        ui.Image(root, "Title", {40.0f, 30.0f}, {580.0f, 80.0f}, {}, UiStyle::Primary);
    // The heading is a plain image with the picture component added by hand, so both language
    // sprites must be set here. Joining LanguagePictures puts it with the captioned buttons.
    auto& headingPicture = heading.gameObject().AddComponent<ImageButtonUI>();
    const Caption headingText = Caption::Of("map.new_game");
    headingPicture.SpriteEn = ImageButtonUI::TextSprite(headingText.en);
    headingPicture.SpriteRu = ImageButtonUI::TextSprite(headingText.ru);
    map.LanguagePictures.push_back(&headingPicture);
    ResetLockBuilder::Build(ui, root, panel,
                            {{40.0f, 140.0f},
                             {580.0f, 120.0f},
                             UiStyle::BodySize,
                             {40.0f, 317.0f},
                             230.0f,
                             "map.reset",
                             "map.locked"});
    MapController* m = &map;
    map.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {180.0f, 590.0f}, {300.0f, 100.0f},
                                              UiStyle::Primary, Caption::Of("map.back"),
                                              [m] { m->HideLivesPanel(); }));
    root.SetActive(false);
}

void BuildRate(UiFactory& ui, GameObject& canvas, MapController& map) {
    SubstrateUI& backdrop = ui.Backdrop(canvas, "RateBackdrop");
    GameObject& root = ui.Panel(canvas, "PanelRate", {54.0f, 260.0f}, {660.0f, 740.0f});
    auto& panel = root.AddComponent<PanelRateUI>();
    panel.Substrate = &backdrop;
    map.PanelRate = &panel;
    // As on the friend card, the back text comes first and the front text second.
    std::tie(panel.TitleBackText, panel.TitleText) = ui.Shadowed(
        root, "Title", {0.0f, 30.0f}, {660.0f, 80.0f}, UiStyle::TitleSize, UiStyle::Primary);
    panel.DescText = &ui.Text(root, "DescText", {40.0f, 140.0f}, {580.0f, 380.0f},
                              UiStyle::BodySize, UiStyle::Ink);
    MapController* m = &map;
    // The two buttons take different ways out: this one calls HideRatePanelAndRated, the other
    // just HideRatePanel. They span 60 to 320 and 340 to 600 in a panel 660 wide, which keeps the
    // pair centred.
    panel.RateBtn = &ui.Button(root, "RateBtn", {60.0f, 590.0f}, {260.0f, 100.0f}, UiStyle::Accent,
                               Caption::Of("map.rate"), [m] { m->HideRatePanelAndRated(); });
    map.LanguagePictures.push_back(&ui.Button(root, "CloseBtn", {340.0f, 590.0f}, {260.0f, 100.0f},
                                              UiStyle::Primary, Caption::Of("map.later"),
                                              [m] { m->HideRatePanel(); }));
    root.SetActive(false);
}

}  // namespace

void MapSceneBuilder::Build(engine::Scene& scene) {
    // Everything is created and wired between BeginBuild and EndBuild; a new part belongs before
    // EndBuild, and no early return may skip it.
    scene.BeginBuild();
    UiFactory ui(scene);
    GameObject& controller = scene.CreateObject("MapController");
    auto& map = controller.AddComponent<MapController>();
    controller.AddComponent<engine::AudioSource>();
    map.AudioClickSmall = engine::MakeClip("sfx:click");
    // Needs a current GameState, so the game's state must exist before this scene is built.
    map.StoreUrl = GameState::Current().rating.storeUrl;
    // The button callbacks copy this pointer and run long after Build has returned, so the
    // controller must live as long as the buttons.
    MapController* m = &map;

    GameObject& canvas = ui.Canvas("MapCanvas");
    Scenery(ui, canvas);
    BuildFriends(ui, canvas, map);
    BuildPoints(ui, canvas, map);
    map.PlayBtn = &ui.Button(canvas, "PlayBtn", {184.0f, 940.0f}, {400.0f, 130.0f},
                             UiStyle::Primary, Caption::Of("map.play"), [m] { m->PlayLevel(); });
    // Named for a tutorial, but it is captioned as the menu and leads to the main screen.
    map.TutorialBtn =
        &ui.Button(canvas, "TutorialBtn", {84.0f, 1100.0f}, {290.0f, 96.0f}, UiStyle::Secondary,
                   Caption::Of("map.menu"), [m] { m->GoToMain(); });
    // Buttons without a field of their own are reached through LanguagePictures; PlayBtn,
    // TutorialBtn and RateBtn have fields and are not added to it.
    map.LanguagePictures.push_back(
        &ui.Button(canvas, "ResetBtn", {394.0f, 1100.0f}, {290.0f, 96.0f}, UiStyle::Secondary,
                   Caption::Of("map.reset_short"), [m] { m->ShowLivesPanel(); }));
    BuildFriendCard(ui, canvas, map);
    BuildLives(ui, canvas, map);
    BuildRate(ui, canvas, map);
    TurnPhoneUI::Build(ui);
    map.LoadingImg = &ui.Loading();
    scene.EndBuild();
}
