#include "engine/platform/web/WebFileExchange.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "engine/core/FileExchange.h"
#include "engine/core/Log.h"

namespace {

// clang-format off
// An <a download> on a Blob of the bytes; 0 when the page cannot make one.
EM_JS(int, ruva_offer_download, (const char* name, const std::uint8_t* bytes, int size), {
    try {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)],
                                                 {type: "application/octet-stream"}));
        link.download = UTF8ToString(name);
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The download has its copy by then.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
        return 1;
    } catch (e) {
        err("cannot offer " + UTF8ToString(name) + ": " + e);
        return 0;
    }
});

// An <input type=file>: the chosen file's bytes go to ruva_file_picked; a cancelled picker
// gives nothing.
EM_JS(void, ruva_pick_file, (), {
    var input = document.createElement("input");
    input.type = "file";
    input.hidden = true;
    var done = function() { input.remove(); };
    input.addEventListener("cancel", done);
    input.addEventListener("change", function() {
        done();
        var file = input.files && input.files[0];
        if (!file) {
            return;
        }
        file.arrayBuffer().then(function(buffer) {
            Module.ruvaPicked = new Uint8Array(buffer);
            Module['_ruva_file_picked'](buffer.byteLength);
        }).catch(function(e) { err("cannot read the chosen file: " + e); });
    });
    document.body.appendChild(input);
    input.click();
});

EM_JS(void, ruva_take_picked, (std::uint8_t* out, int size), {
    HEAPU8.set(Module.ruvaPicked.subarray(0, size), out);
    Module.ruvaPicked = null;
});

EM_JS(void, ruva_publish_delivered, (int delivered, const std::uint8_t* bytes, int size), {
    window.ruvaTestDelivered = delivered ? Array.from(HEAPU8.subarray(bytes, bytes + size)) : null;
});
// clang-format on

}  // namespace

// The picker's answer, which the page holds until now: handed to the game.
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_file_picked(int size) {
    engine::FileExchange::Bytes bytes(static_cast<std::size_t>(size));
    ruva_take_picked(bytes.data(), size);
    engine::FileExchange::Deliver(std::move(bytes));
}

// Test seams for the browser test, which has no game screen to ask with yet:
// offers every byte value once as ruvalife-test.bin (1 when it went to the downloads)...
extern "C" EMSCRIPTEN_KEEPALIVE int ruva_test_offer() {
    engine::FileExchange::Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return engine::FileExchange::Offer("ruvalife-test.bin", bytes) == "downloads" ? 1 : 0;
}

// ...asks the player for a file...
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_test_request() {
    engine::FileExchange::Request("ruvalife-saves");
}

// ...and takes what was delivered into window.ruvaTestDelivered (bytes, or null for nothing).
extern "C" EMSCRIPTEN_KEEPALIVE void ruva_test_take_delivered() {
    const auto taken = engine::FileExchange::TakeDelivered();
    ruva_publish_delivered(taken ? 1 : 0, taken ? taken->data() : nullptr,
                           taken ? static_cast<int>(taken->size()) : 0);
}

namespace engine {

void WebFileExchange::Install() {
    FileExchange::SetBackend({
        [](const std::string& name, const FileExchange::Bytes& bytes) -> std::string {
            if (ruva_offer_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) ==
                0) {
                Log::Error("cannot offer " + name + " as a download");
                return {};
            }
            return "downloads";
        },
        [](const std::string&) { ruva_pick_file(); },
    });
}

}  // namespace engine
