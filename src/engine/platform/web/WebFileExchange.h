// The browser's way to hand the player a file and take one back: a download and a file
// picker, plugged into FileExchange for the page's life.
#pragma once

namespace engine {

class WebFileExchange {
public:
    // Makes the download and the picker the current engine's way of exchanging files.
    static void Install();
};

}  // namespace engine
