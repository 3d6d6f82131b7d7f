#include "engine/platform/web/WebScreenReader.h"

#include <emscripten/emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AccessibleUi.h"

// clang-format off
// Puts the page's buttons in step with the list: each kept by its id (so the one focused stays
// focused), in the list's order, a switch saying whether it is on; when the focused one went away, the focus goes to the first
// new one, and it follows the game's focus while it is among them. The page's focus never
// moves to the buttons by itself, so pointer play keeps it on the canvas.
EM_JS(void, ruva_mirror_show, (const char* json), {
    var state = JSON.parse(UTF8ToString(json));
    var layer = document.getElementById('ruva-buttons');
    if (!layer) return;
    var focused = document.activeElement;
    var hadFocus = focused && focused.parentNode === layer;
    var old = {};
    Array.prototype.forEach.call(layer.children, function(b) { old[b.dataset.id] = b; });
    layer.lang = state.lang;
    state.buttons.forEach(function(item, i) {
        var b = old[item.id];
        delete old[item.id];
        if (!b) {
            b = document.createElement('button');
            b.type = 'button';
            b.dataset.id = item.id;
            b.addEventListener('click', function() { Module['_ruva_ui_press'](+b.dataset.id); });
            b.addEventListener('focus', function() { Module['_ruva_ui_focus'](+b.dataset.id); });
            b.addEventListener('blur', function(e) {
                if (!e.relatedTarget || e.relatedTarget.parentNode !== layer) Module['_ruva_ui_focus'](0);
            });
        }
        if (b.textContent !== item.label) b.textContent = item.label;
        if (item.on === null) b.removeAttribute('aria-pressed');
        else b.setAttribute('aria-pressed', String(item.on));
        var r = item.rect;
        b.style.left = r[0] + 'px';
        b.style.top = r[1] + 'px';
        b.style.width = r[2] + 'px';
        b.style.height = r[3] + 'px';
        if (layer.children[i] !== b) layer.insertBefore(b, layer.children[i] || null);
    });
    for (var id in old) old[id].remove();
    if (!hadFocus) return;
    var wanted = layer.querySelector('[data-id="' + state.focus + '"]');
    if (!wanted && focused.parentNode !== layer) wanted = layer.firstElementChild;
    if (!wanted && focused.parentNode === layer) wanted = focused;
    if (wanted && document.activeElement !== wanted) wanted.focus();
});

// The newest lines last; a few are kept so a reader that comes late still finds them.
EM_JS(void, ruva_mirror_say, (const char* text), {
    var live = document.getElementById('ruva-live');
    if (!live) return;
    var line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    live.appendChild(line);
    while (live.children.length > 4) live.firstElementChild.remove();
});

EM_JS(void, ruva_mirror_language, (const char* tag), {
    var live = document.getElementById('ruva-live');
    if (live) live.lang = UTF8ToString(tag);
});

EM_JS(int, ruva_mirror_has_focus, (), {
    var focused = document.activeElement;
    return focused && focused.parentNode && focused.parentNode.id === 'ruva-buttons' ? 1 : 0;
});
// clang-format on

// The page's button of `id` was pressed or took the focus (0: the focus left them).
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_ui_press(int id) {
    engine::AccessibleUi::Press(id);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ruva_ui_focus(int id) {
    engine::AccessibleUi::Focus(id);
}

namespace engine {

void WebScreenReader::Publish(float cssPerPixel) {
    if (AccessibleUi::Version() != _shown || cssPerPixel != _cssPerPixel) {
        _shown = AccessibleUi::Version();
        _cssPerPixel = cssPerPixel;
        nlohmann::json buttons = nlohmann::json::array();
        for (const AccessibleButton& b : AccessibleUi::Buttons()) {
            const glm::vec4 r = b.rect * cssPerPixel;
            buttons.push_back({{"id", b.id},
                               {"label", b.label},
                               {"rect", {r.x, r.y, r.z, r.w}},
                               {"on", b.on ? nlohmann::json(*b.on) : nlohmann::json()}});
        }
        const nlohmann::json state = {{"lang", AccessibleUi::Language()},
                                      {"focus", AccessibleUi::FocusedId()},
                                      {"buttons", std::move(buttons)}};
        ruva_mirror_show(state.dump().c_str());
        ruva_mirror_language(AccessibleUi::Language().c_str());
    }
    for (const std::string& line : AccessibleUi::TakeSaid()) {
        ruva_mirror_say(line.c_str());
    }
}

bool WebScreenReader::HasFocus() {
    return ruva_mirror_has_focus() != 0;
}

}  // namespace engine
