/*
 * Gates scene changes with one flag: GoToScreen raises it, OnScreenLoaded lowers it, and
 * DrawLoadingScreen paints only while it is up. Whoever brings up a scene must therefore call
 * OnScreenLoaded, or further GoToScreen requests are ignored and the picture stays. Init has to
 * finish first for the picture to be drawn.
 */
#include "framework/GameLife.h"

#include <utility>

#include "engine/core/Gui.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/helpers/GestHelpers.h"
#include "framework/helpers/ImageHelper.h"

void GameLife::Init(const std::string& assetLoadingString) {
    if (_inited) {
        return;
    }
    GestHelpers::Init();
    Platforms = MultiPlatforms();
    DisplayHelper::UpdateScreenSacle();
    LoadingScreen(assetLoadingString);
    _inited = true;
}

void GameLife::ScreenInit(BackPressAction onBackPress) {
    _onBackPress = std::move(onBackPress);
}

void GameLife::GoToScreen(int screenIndex) {
    if (_isLoadingScreen) {
        return;
    }
    // Raised before LoadScene, so an OnScreenLoaded reached during that call is not overwritten
    // afterwards.
    _isLoadingScreen = true;
    engine::SceneManager::LoadScene(screenIndex);
}

void GameLife::OnScreenLoaded() {
    _isLoadingScreen = false;
}

void GameLife::Tick(float /*delta*/) {
    // Calling an empty std::function throws, so a scene without a handler is ruled out here.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _onBackPress) {
        _onBackPress();
    }
}

void GameLife::DrawLoadingScreen() const {
    if (!_inited || !_isLoadingScreen || !_loadingTexture) {
        return;
    }
    const glm::vec4 screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    engine::Gui::DrawTexture(screen, _loadingTexture, engine::ScaleMode::ScaleAndCrop,
                             glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 1);
}

void GameLife::LoadingScreen(const std::string& assetLoadingString) {
    // Once a picture is held, a call with another name changes nothing.
    if (_loadingTexture) {
        return;
    }
    _loadingTexture = ImageHelper::LoadTexture(assetLoadingString);
    if (!_loadingTextureBack) {
        _loadingTextureBack = ImageHelper::LoadTexture(assetLoadingString + "Back");
    }
}

float GameLife::ScreenScale() const {
    return DisplayHelper::ScreenScale();
}
