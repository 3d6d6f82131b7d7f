// The browser's main loop: one game frame per animation frame of the page, rendered into
// the canvas, with the data folder written back to IndexedDB after each frame that saved.
#pragma once

namespace engine {

class AssetRegistry;

class WebRunner {
public:
    // Before the game starts on the engine just made: takes the system language from the
    // browser, tells the data folder when another tab owns the saves and plugs in the
    // browser's file exchange.
    static void Prepare();
    // Runs the current engine's loop on the active scene, drawing and playing `assets` (which
    // must stay alive as long as the page). Never returns while the page is
    // open (the browser calls the frames); returns 1 when the page cannot run the game.
    static int Run(const AssetRegistry& assets);
};

}  // namespace engine
