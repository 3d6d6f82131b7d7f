/*
 * Builds the story scene: one StoryController, eight hidden full-screen episodes stacked in the
 * same place, and one Next button that calls PressNext. The helpers create frames and empty
 * caption labels, store the label pointers in the episode component, and return that component for
 * the controller's PanelStory fields. Episodes 5 and 6 are a picture alone, episode 8 has two
 * animated pages, and the others pair a picture with a caption box.
 */
#include "app/scenes/StorySceneBuilder.h"

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/UiRect.h"
#include "scenes/StoryController.h"
#include "scenes/StoryEpisode1.h"
#include "scenes/StoryEpisode2.h"
#include "scenes/StoryEpisode3.h"
#include "scenes/StoryEpisode4.h"
#include "scenes/StoryEpisode5.h"
#include "scenes/StoryEpisode6.h"
#include "scenes/StoryEpisode7.h"
#include "scenes/StoryEpisode8.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/TurnPhoneUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiStyle.h"

namespace {

using engine::GameObject;
using glm::vec2;

const vec2 kScreen{768.0f, 1280.0f};

// The page is a string rather than a number because the ending has a second picture: "8b" becomes
// "story:8b".
std::string PageSprite(const std::string& page) {
    return "story:" + page;
}

// A comic page in a rounded frame.
void Picture(UiFactory& ui, GameObject& parent, const std::string& page, vec2 pos, vec2 size) {
    // The picture is inset by 12 on every side, hence size - 24: a 700 by 640 frame holds a 676 by
    // 616 picture.
    GameObject& frame = ui.Panel(parent, "Frame", pos, size, UiStyle::Light);
    ui.Image(frame, "Picture", {12.0f, 12.0f}, size - 24.0f, PageSprite(page), glm::vec4(1.0f));
}

// The caption box under a page; returns its two labels, upper and lower.
std::pair<engine::UiText*, engine::UiText*> CaptionBox(UiFactory& ui, GameObject& parent) {
    // The labels overlap on purpose of layout: the upper one may fill the box when used alone, but
    // the lower one starts at 220, so with both in use the upper text has only 220 - 16 = 204
    // units of height.
    GameObject& box = ui.Panel(parent, "Captions", {34.0f, 730.0f}, {700.0f, 390.0f});
    engine::UiText& upper = ui.Text(box, "Text1", {24.0f, 16.0f}, {652.0f, 360.0f},
                                    UiStyle::BodySize, UiStyle::Ink, engine::TextAlign::UpperLeft);
    engine::UiText& lower = ui.Text(box, "Text2", {24.0f, 220.0f}, {652.0f, 160.0f},
                                    UiStyle::BodySize, UiStyle::Ink, engine::TextAlign::UpperLeft);
    return {&upper, &lower};
}

// All episode roots cover the same area, so each starts hidden and should be shown one at a time.
template <class Episode>
Episode& EpisodeRoot(UiFactory& ui, GameObject& canvas, int number) {
    GameObject& root =
        ui.Node(canvas, "PanelStory" + std::to_string(number), {0.0f, 0.0f}, kScreen);
    root.SetActive(false);
    return root.AddComponent<Episode>();
}

// Episode must have the fields Story1Text1 and Story1Text2, or this won't compile.
template <class Episode>
Episode* Captioned(UiFactory& ui, GameObject& canvas, int number) {
    auto& episode = EpisodeRoot<Episode>(ui, canvas, number);
    Picture(ui, episode.gameObject(), std::to_string(number), {34.0f, 60.0f}, {700.0f, 640.0f});
    auto [upper, lower] = CaptionBox(ui, episode.gameObject());
    episode.Story1Text1 = upper;
    episode.Story1Text2 = lower;
    return &episode;
}

// The taller picture ends at 60 + 1060 = 1120, the same bottom edge as the caption box of the
// other episodes (730 + 390).
template <class Episode>
Episode* PictureOnly(UiFactory& ui, GameObject& canvas, int number) {
    auto& episode = EpisodeRoot<Episode>(ui, canvas, number);
    Picture(ui, episode.gameObject(), std::to_string(number), {34.0f, 60.0f}, {700.0f, 1060.0f});
    return &episode;
}

// Each page is a node holding its picture and captions, so that moving the node moves them
// together. Both pages use just the upper label of their caption box.
StoryEpisode8* Ending(UiFactory& ui, GameObject& canvas) {
    auto& episode = EpisodeRoot<StoryEpisode8>(ui, canvas, 8);
    GameObject& root = episode.gameObject();
    auto& anim = root.AddComponent<engine::Animator>();
    anim.SetController(StoryEpisode8::MakeAnimation());
    episode.Anim = &anim;

    GameObject& page1 = ui.Node(root, "Page1", {0.0f, 0.0f}, kScreen);
    Picture(ui, page1, "8", {34.0f, 60.0f}, {700.0f, 640.0f});
    episode.Story1Text1 = CaptionBox(ui, page1).first;

    GameObject& page2 = ui.Node(root, "Page2", {0.0f, 0.0f}, kScreen);
    Picture(ui, page2, "8b", {34.0f, 60.0f}, {700.0f, 640.0f});
    episode.Story2Text1 = CaptionBox(ui, page2).first;
    // Lies over the lower part of the caption box, from 980 to 1100 on the page, so it is built
    // after the box. The caption above it has 980 - 746 = 234 units before the two meet.
    episode.Story2Text2 = &ui.Text(page2, "TheEnd", {34.0f, 980.0f}, {700.0f, 120.0f},
                                   UiStyle::TitleSize, UiStyle::Primary);
    episode.Page1 = page1.GetComponent<engine::UiRect>();
    episode.Page2 = page2.GetComponent<engine::UiRect>();
    // The pages slide as a whole: each keeps the page's own size, centred on the screen.
    episode.Page1->fill = false;
    episode.Page2->fill = false;
    // Only the first page is visible when the episode opens.
    page2.SetActive(false);
    return &episode;
}

}  // namespace

void StorySceneBuilder::Build(engine::Scene& scene) {
    scene.BeginBuild();
    UiFactory ui(scene);
    auto& story = scene.CreateObject("StoryController").AddComponent<StoryController>();

    GameObject& canvas = ui.Canvas("StoryCanvas");
    ui.Image(canvas, "Night", {0.0f, 0.0f}, kScreen, {}, UiStyle::Night);
    // The circle is centred on x 384, the middle of the screen. Going through vec3 drops the
    // colour's own alpha, so 0.18 replaces it.
    ui.Image(canvas, "Glow", {-200.0f, -240.0f}, {1168.0f, 1100.0f}, UiStyle::Circle,
             glm::vec4(glm::vec3(UiStyle::SkyLow), 0.18f));
    story.PanelStory1 = Captioned<StoryEpisode1>(ui, canvas, 1);
    story.PanelStory2 = Captioned<StoryEpisode2>(ui, canvas, 2);
    story.PanelStory3 = Captioned<StoryEpisode3>(ui, canvas, 3);
    story.PanelStory4 = Captioned<StoryEpisode4>(ui, canvas, 4);
    story.PanelStory5 = PictureOnly<StoryEpisode5>(ui, canvas, 5);
    story.PanelStory6 = PictureOnly<StoryEpisode6>(ui, canvas, 6);
    story.PanelStory7 = Captioned<StoryEpisode7>(ui, canvas, 7);
    story.PanelStory8 = Ending(ui, canvas);
    StoryController* s = &story;
    // The button belongs to the canvas, not to an episode, so it serves all eight. It is built
    // after them to lie on top, and starts at 1150, below the frames' edge at 1120.
    story.NextBtn =
        &ui.Button(canvas, "NextBtn", {468.0f, 1150.0f}, {266.0f, 100.0f}, UiStyle::Primary,
                   Caption::Of("story.next"), [s] { s->PressNext(); });
    TurnPhoneUI::Build(ui);
    story.LoadingImg = &ui.Loading();
    scene.EndBuild();
}
