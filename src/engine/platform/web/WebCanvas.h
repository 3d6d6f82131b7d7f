// The page's canvas: a WebGL 2 context whose drawing buffer follows the canvas's CSS size
// times the device pixel ratio, all of it the game's, its safe area from the page, and the
// DOM events of the canvas and the page turned into game input.
#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/web/WebInput.h"

namespace engine {

class WebCanvas {
public:
    WebCanvas() = default;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    // Makes the WebGL 2 context on the page's #canvas and starts listening to its events.
    // False (with a log line) when the browser has no WebGL 2.
    bool Open();
    // Follows size and density changes of the page; keeps Screen up to date.
    void Update();

    // The browser took the GL context away (a phone under memory pressure): nothing can be
    // drawn until it is given back.
    bool contextLost() const { return _lost; }
    // True once after the context came back: everything on the GPU has to be made again.
    bool TakeRestored();

    WebInput& input() { return _input; }
    glm::ivec2 framebufferSize() const { return _framebuffer; }
    // The page's CSS pixels per screen pixel of the canvas.
    float cssPerPixel() const { return static_cast<float>(_cssSize.x / _framebuffer.x); }
    // A point in CSS pixels from the canvas's top-left corner, in screen pixels from the
    // bottom-left.
    glm::vec2 ToGameArea(double cssX, double cssY) const;

private:
    void Listen();
    void UpdateSafeArea(glm::ivec2 framebuffer);
    static int OnContextEvent(int type, const void* event, void* userData);

    WebInput _input;
    glm::ivec2 _framebuffer{1, 1};
    glm::dvec2 _cssSize{1.0, 1.0};
    int _context = 0;
    float _cssPixelsPerInch = 96.0f;
    float _dpi = 0.0f;
    bool _lost = false;
    bool _restored = false;
};

}  // namespace engine
