// Opens a web address in the desktop's browser (xdg-open), without a shell, so the address
// is never read as a command.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    // Starts xdg-open with the address as its one argument and does not wait for it.
    // False when the process could not be started.
    static bool Open(const std::string& url);
};

}  // namespace engine
