// The application shell that lives for the whole process: sets up the screen helpers, keeps
// one scene change pending at a time and turns the back key into the scene's handler.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Texture.h"
#include "framework/helpers/MultiPlatforms.h"

class GameLife {
public:
    using BackPressAction = std::function<void()>;

    // Once per object: gesture and display helpers, then the loading-screen pictures.
    void Init(const std::string& assetLoadingString);
    // The back-key handler of the scene that has just woken; may be empty.
    void ScreenInit(BackPressAction onBackPress);
    // Loads a scene unless a change is already pending; later requests are dropped.
    void GoToScreen(int screenIndex);
    // The new scene is up: scene changes are allowed again.
    void OnScreenLoaded();
    // Per-frame step: calls the back-key handler when the back key went down.
    void Tick(float delta);
    // Covers the screen with the loading picture while a scene change is pending.
    void DrawLoadingScreen() const;
    void LoadingScreen(const std::string& assetLoadingString);

    float ScreenScale() const;
    bool IsInited() const { return _inited; }
    bool IsLoadingScreen() const { return _isLoadingScreen; }

    MultiPlatforms Platforms;

private:
    engine::TextureRef _loadingTexture;
    // Loaded and kept beside the loading picture; not drawn.
    engine::TextureRef _loadingTextureBack;
    bool _inited = false;
    bool _isLoadingScreen = false;
    BackPressAction _onBackPress;
};
