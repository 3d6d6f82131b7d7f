#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/WebScreenReader.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
// The drawing buffer's longer side is kept below this, so a huge screen cannot exhaust the
// GPU memory of a phone.
constexpr double kMaxBufferSide = 4096.0;
constexpr float kPhoneCssPixelsPerInch = 150.0f;

WebCanvas& Of(void* userData) {
    return *static_cast<WebCanvas*>(userData);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    WebInput::FingerEvent what = WebInput::FingerEvent::Move;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        what = WebInput::FingerEvent::Down;
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
        what = WebInput::FingerEvent::Up;
    } else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        what = WebInput::FingerEvent::Cancel;
    }
    WebCanvas& canvas = Of(userData);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (point.isChanged) {
            canvas.input().OnFinger(point.identifier, what,
                                    canvas.ToGameArea(static_cast<double>(point.targetX),
                                                      static_cast<double>(point.targetY)));
        }
    }
    // Taken by the game: no scrolling, no pinch zoom, no emulated mouse events after it.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    WebCanvas& canvas = Of(userData);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        canvas.input().OnMouseMoved(canvas.ToGameArea(static_cast<double>(event->targetX),
                                                      static_cast<double>(event->targetY)));
        return EM_FALSE;
    }
    if (event->button != 0) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        canvas.input().OnMouseMoved(canvas.ToGameArea(static_cast<double>(event->targetX),
                                                      static_cast<double>(event->targetY)));
    }
    canvas.input().OnMouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
    const KeyCode key = WebInput::FromDomCode(event->code);
    if (key == KeyCode::None) {
        // Not the game's: reload, zoom, full screen and the rest stay with the browser.
        return EM_FALSE;
    }
    // On a mirrored button Return and Space press it as the page's own button does.
    if ((key == KeyCode::Return || key == KeyCode::Space) && WebScreenReader::HasFocus()) {
        return EM_FALSE;
    }
    if (!event->repeat) {
        Of(userData).input().OnKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    }
    // Tab moves the page's focus through the mirrored buttons; arrows and Space would scroll.
    return key == KeyCode::Tab ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    Of(userData).input().ReleaseAll();
    return EM_FALSE;
}

}  // namespace

WebCanvas::~WebCanvas() {
    emscripten_html5_remove_all_event_listeners();
    if (_context > 0) {
        emscripten_webgl_destroy_context(_context);
    }
}

bool WebCanvas::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;  // the page makes the context early with these (index.html)
    // The renderer keeps to WebGL 2's core; turning on every extension costs the start 20 ms.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        Log::Error("this browser cannot give the game a WebGL 2 context");
        return false;
    }
    _context = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    // A desktop monitor has about 96 CSS pixels to the inch. Phones have 140 (most Android
    // phones 360 px wide) to 160 (412 px wide) and iPhones about 152; 150 keeps the swipe
    // threshold of 8 mm within half a millimetre of it on all of them.
    _cssPixelsPerInch = BrowserPage::HasTouchScreen() ? kPhoneCssPixelsPerInch : 96.0f;
    Listen();
    Update();
    return true;
}

void WebCanvas::Listen() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    // A drag that leaves the canvas still ends when the button comes up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, OnContextEvent);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, OnContextEvent);
}

int WebCanvas::OnContextEvent(int type, const void*, void* userData) {
    WebCanvas& canvas = Of(userData);
    if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
        Log::Warning("the browser took the WebGL context away");
        canvas._lost = true;
    } else {
        canvas._lost = false;
        canvas._restored = true;
        emscripten_webgl_make_context_current(canvas._context);
    }
    // Handled: without this the browser never gives the context back.
    return EM_TRUE;
}

bool WebCanvas::TakeRestored() {
    const bool restored = _restored;
    _restored = false;
    return restored;
}

void WebCanvas::Update() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    _cssSize = {std::max(cssWidth, 1.0), std::max(cssHeight, 1.0)};
    double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    ratio = std::min(ratio, kMaxBufferSide / std::max(_cssSize.x, _cssSize.y));
    const glm::ivec2 wanted(std::max(1L, std::lround(_cssSize.x * ratio)),
                            std::max(1L, std::lround(_cssSize.y * ratio)));
    const float dpi = static_cast<float>(ratio) * _cssPixelsPerInch;
    UpdateSafeArea(wanted);
    if (wanted == _framebuffer && dpi == _dpi) {
        return;
    }
    _framebuffer = wanted;
    _dpi = dpi;
    // The page sizes the canvas before the game starts: a drawing buffer already of the
    // wanted size is not made again.
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    if (width != wanted.x || height != wanted.y) {
        emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
    }
    Screen::Set(wanted.x, wanted.y, dpi);
}

void WebCanvas::UpdateSafeArea(glm::ivec2 framebuffer) {
    const Screen::Insets css = BrowserPage::SafeAreaCss();
    const float ratio = static_cast<float>(framebuffer.x / _cssSize.x);
    Screen::SetSafeArea({css.top * ratio, css.right * ratio, css.bottom * ratio, css.left * ratio});
}

glm::vec2 WebCanvas::ToGameArea(double cssX, double cssY) const {
    const glm::vec2 point(static_cast<float>(cssX * _framebuffer.x / _cssSize.x),
                          static_cast<float>(cssY * _framebuffer.y / _cssSize.y));
    // The engine counts pixels from the bottom.
    return {point.x, static_cast<float>(_framebuffer.y) - point.y};
}

}  // namespace engine
