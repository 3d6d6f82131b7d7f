// WindowLook: what the desktop shows of the game's window besides its content: the title, the
// class a task bar ties to the menu entry (the desktop file's StartupWMClass) and the icons.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace engine {

struct WindowLook {
    // A window of its own title only: the class from the title, the window system's icon.
    WindowLook(const char* title) : title(title) {}

    std::string title;
    std::string instance;     // WM_CLASS's first half: the program's name
    std::string windowClass;  // WM_CLASS's second half
    std::vector<Image> icons;
};

}  // namespace engine
