// Interface rectangles laid out on screens of other shapes than the working box: HUD pieces
// keep to their edge inside the safe area, panels stay centred at their own size, full-screen
// layers reach every edge of the screen, and taps land where the pieces are drawn.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiCanvas.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiSystem.h"

namespace {

using engine::GameObject;
using engine::UiRect;

// A full-screen canvas with a full-screen layer in it, both as the game's builders make them.
class UiRectLayoutTest : public testing::Test {
protected:
    void TearDown() override {
        engine::Screen::Set(768, 1280, 160.0f);
        engine::Screen::SetSafeArea({});
    }

    UiRect& Add(GameObject& parent, glm::vec2 pos, glm::vec2 size,
                glm::vec2 anchor = glm::vec2(0.5f), bool fill = false) {
        GameObject& object = scene.CreateObject("Element", &parent.transform());
        auto& rect = object.AddComponent<UiRect>();
        rect.position = pos;
        rect.size = size;
        rect.anchor = anchor;
        rect.fill = fill;
        return rect;
    }

    engine::Scene scene{"Layout", 0};
    GameObject& canvas = MakeCanvas();
    GameObject& layer = Add(canvas, {0, 0}, {768, 1280}, glm::vec2(0.5f), true).gameObject();

private:
    GameObject& MakeCanvas() {
        GameObject& object = scene.CreateObject("Canvas");
        object.AddComponent<engine::UiCanvas>();
        auto& rect = object.AddComponent<UiRect>();
        rect.size = {768, 1280};
        rect.fill = true;
        return object;
    }
};

TEST_F(UiRectLayoutTest, OnTheDesignedScreenEverythingStaysWhereItWasDesigned) {
    const UiRect& pause = Add(layer, {648, 20}, {100, 100}, {1, 0});
    const UiRect& panel = Add(layer, {134, 330}, {500, 600});
    EXPECT_EQ(pause.WorldRect(), glm::vec4(648, 20, 100, 100));
    EXPECT_EQ(panel.WorldRect(), glm::vec4(134, 330, 500, 600));
    EXPECT_EQ(layer.GetComponent<UiRect>()->WorldRect(), glm::vec4(0, 0, 768, 1280));
}

TEST_F(UiRectLayoutTest, OnATallPhoneHudKeepsToItsEdgesAndPanelsStayCentred) {
    engine::Screen::Set(780, 1688, 320.0f);  // 390 x 844 at 2x: 768 x 1662 units
    const float tall = 1688.0f * 768.0f / 780.0f;
    const float extra = tall - 1280.0f;
    const UiRect& pause = Add(layer, {648, 20}, {100, 100}, {1, 0});
    const UiRect& bag = Add(layer, {24, 1136}, {116, 116}, {0, 1});
    const UiRect& panel = Add(layer, {134, 330}, {500, 600});
    const UiRect& child = Add(panel.gameObject(), {70, 170}, {360, 110}, {1, 1});
    EXPECT_EQ(pause.WorldRect(), glm::vec4(648, 20, 100, 100));
    EXPECT_NEAR(bag.WorldRect().y, 1136.0f + extra, 0.01f);
    EXPECT_NEAR(panel.WorldRect().y, 330.0f + extra * 0.5f, 0.01f);
    EXPECT_EQ(glm::vec2(panel.WorldRect().z, panel.WorldRect().w), glm::vec2(500, 600));
    // Inside a panel laid out at its own size an anchor changes nothing.
    EXPECT_NEAR(child.WorldRect().y, panel.WorldRect().y + 170.0f, 0.01f);
    EXPECT_NEAR(layer.GetComponent<UiRect>()->WorldRect().w, tall, 0.01f);
}

// A mirrored piece takes the mirror place across its parent's middle, keeps to the other
// edge on a wider screen, and lays out what it holds as designed.
TEST_F(UiRectLayoutTest, AMirroredPieceKeepsToTheOtherEdgeInsideTheSafeArea) {
    engine::Screen::Set(1688, 780, 320.0f);  // a phone on its side, its notch on the left
    engine::Screen::SetSafeArea({0, 0, 0, 94});
    UiRect& pause = Add(layer, {648, 20}, {100, 100}, {1, 0});
    const UiRect& mark = Add(pause.gameObject(), {10, 10}, {30, 30}, {0, 0});
    UiRect& centred = Add(layer, {134, 330}, {500, 600});
    const glm::vec4 right = pause.WorldRect();
    const glm::vec4 middle = centred.WorldRect();
    pause.mirrored = true;
    centred.mirrored = true;
    const glm::vec4 safe = engine::ScreenLayout::safeBox();
    const glm::vec4 left = pause.WorldRect();
    EXPECT_NEAR(left.x, safe.x + 20.0f, 0.01f);
    EXPECT_NEAR(left.x + left.z, 2.0f * safe.x + safe.z - right.x, 0.01f);
    EXPECT_EQ(glm::vec3(left.y, left.z, left.w), glm::vec3(right.y, right.z, right.w));
    EXPECT_NEAR(mark.WorldRect().x, left.x + 10.0f, 0.01f);
    EXPECT_NEAR(centred.WorldRect().x, middle.x, 0.01f) << "a centred panel is its own mirror";
}

TEST_F(UiRectLayoutTest, InTheSafeAreaHudAvoidsTheNotchWhileBackdropsCoverIt) {
    engine::Screen::Set(1688, 780, 320.0f);  // a phone on its side
    engine::Screen::SetSafeArea({0, 90, 40, 90});
    const float scale = 740.0f / 1280.0f;  // the box fits the safe height
    const UiRect& pause = Add(layer, {648, 20}, {100, 100}, {1, 0});
    const UiRect& bag = Add(layer, {24, 1136}, {116, 116}, {0, 1});
    const UiRect& backdrop = Add(layer, {0, 0}, {768, 1280}, glm::vec2(0.5f), true);
    const glm::vec4 p = pause.WorldRect() * scale;
    const glm::vec4 b = bag.WorldRect() * scale;
    EXPECT_NEAR(p.x + p.z, 1688.0f - 90.0f - 20.0f * scale, 0.05f);
    EXPECT_NEAR(b.x, 90.0f + 24.0f * scale, 0.05f);
    EXPECT_NEAR(b.y + b.w, 780.0f - 40.0f - (1280.0f - 1252.0f) * scale, 0.05f);
    EXPECT_NEAR(p.y, 20.0f * scale, 0.05f);
    EXPECT_EQ(backdrop.WorldRect() * scale, glm::vec4(0, 0, 1688, 780));
}

TEST_F(UiRectLayoutTest, FillStretchesOnlyTheEdgesOnTheBorder) {
    engine::Screen::Set(1536, 2048, 320.0f);  // 3:4: 960 x 1280 units
    const UiRect& sky = Add(layer, {0, 0}, {768, 270}, glm::vec2(0.5f), true);
    const UiRect& ground = Add(layer, {0, 560}, {768, 720}, glm::vec2(0.5f), true);
    EXPECT_EQ(sky.WorldRect(), glm::vec4(0, 0, 960, 270));
    EXPECT_EQ(ground.WorldRect(), glm::vec4(0, 560, 960, 720));
}

TEST_F(UiRectLayoutTest, ATapOnTheScreenFindsTheButtonDrawnThere) {
    engine::Screen::Set(780, 1688, 320.0f);
    auto& rect = Add(layer, {24, 1136}, {116, 116}, {0, 1});
    auto& image = rect.gameObject().AddComponent<engine::UiImage>();
    image.raycastTarget = true;
    const glm::vec4 r = rect.WorldRect();
    const float scale = 780.0f / 768.0f;
    const glm::vec2 centrePixels((r.x + r.z * 0.5f) * scale, 1688.0f - (r.y + r.w * 0.5f) * scale);
    EXPECT_EQ(engine::UiSystem::HitTest(scene, engine::UiSystem::ToWorking(centrePixels)), &image);
    // Where the button was designed (the old fixed box) there is nothing any more.
    EXPECT_EQ(engine::UiSystem::HitTest(scene, {82, 1194}), nullptr);
}

}  // namespace
