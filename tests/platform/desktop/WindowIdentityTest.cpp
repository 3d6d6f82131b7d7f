// The game's window as a task bar sees it: its WM_CLASS is the menu entry's StartupWMClass and
// its _NET_WM_ICON holds the icons the menu shows, read from the X server while it runs.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "art/AppIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A key of the desktop file's [Desktop Entry].
std::string DesktopKey(const std::string& key) {
    std::ifstream in(std::string(RUVA_PACKAGING) + "/io.github.ruvalife.desktop");
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key + "=")) {
            return line.substr(key.size() + 1);
        }
    }
    return {};
}

std::vector<unsigned char> Property(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 22, False, type,
                       &actual, &format, &count, &left, &data);
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    std::vector<unsigned char> bytes(data, data + count * unit);
    XFree(data);
    return bytes;
}

// The other tests' windows come and go on the same server while this one looks: an error
// about a window gone is no failure of this test.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The process that made `window` (_NET_WM_PID), or 0.
pid_t OwnerOf(Display* display, Window window) {
    const std::vector<unsigned char> bytes = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
    return bytes.size() < sizeof(long)
               ? 0
               : static_cast<pid_t>(*reinterpret_cast<const long*>(bytes.data()));
}

// The top-level window of process `owner` whose WM_CLASS class is `windowClass`, if one is
// mapped yet.
std::optional<Window> FindWindow(Display* display, pid_t owner, const std::string& windowClass) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        if (XGetClassHint(display, children[i], &hint) != 0) {
            if (windowClass == hint.res_class && OwnerOf(display, children[i]) == owner) {
                found = children[i];
            }
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    XFree(children);
    return found;
}

// _NET_WM_ICON: for each icon its width, its height, then ARGB pixels, one a long.
struct NetIcon {
    int size;
    std::vector<unsigned long> argb;
};
std::vector<NetIcon> Icons(const std::vector<unsigned char>& bytes) {
    const auto* longs = reinterpret_cast<const unsigned long*>(bytes.data());
    const std::size_t count = bytes.size() / sizeof(long);
    std::vector<NetIcon> icons;
    for (std::size_t i = 0; i + 2 <= count;) {
        const auto w = static_cast<std::size_t>(longs[i]);
        const auto h = static_cast<std::size_t>(longs[i + 1]);
        if (w != h || i + 2 + w * h > count) {
            break;
        }
        icons.push_back({static_cast<int>(w), {longs + i + 2, longs + i + 2 + w * h}});
        i += 2 + w * h;
    }
    return icons;
}

class WindowIdentity : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        _dir = std::filesystem::temp_directory_path() / ("ruva-wm-" + std::to_string(getpid()));
        const std::string data = (_dir / "data").string();
        // A frame limit ends the game even should this test be stopped before its tear-down.
        std::vector<const char*> argv{RUVA_BINARY,  "--frames",   "3000",
                                      "--data-dir", data.c_str(), nullptr};
        ASSERT_EQ(posix_spawn(&_game, RUVA_BINARY, nullptr, nullptr,
                              const_cast<char* const*>(argv.data()), environ),
                  0);
        XSetErrorHandler(IgnoreXError);
        _display = XOpenDisplay(nullptr);
        ASSERT_NE(_display, nullptr);
    }
    void TearDown() override {
        if (_game > 0) {
            kill(_game, SIGTERM);
            waitpid(_game, nullptr, 0);
        }
        if (_display != nullptr) {
            XCloseDisplay(_display);
        }
        std::filesystem::remove_all(_dir);
    }

    // Waits for the game's window; none after a minute fails the test.
    std::optional<Window> GameWindow(const std::string& windowClass) {
        for (int tries = 0; tries < 600; ++tries) {
            if (auto window = FindWindow(_display, _game, windowClass)) {
                return window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    std::filesystem::path _dir;
    pid_t _game = 0;
    Display* _display = nullptr;
};

TEST_F(WindowIdentity, TheWindowCarriesTheMenuEntrysClassAndIcons) {
    const std::string windowClass = DesktopKey("StartupWMClass");
    ASSERT_FALSE(windowClass.empty()) << "the desktop file names no StartupWMClass";
    EXPECT_EQ(DesktopKey("Icon"), windowClass) << "the icon is installed under the class's name";
    const auto window = GameWindow(windowClass);
    ASSERT_TRUE(window) << "no window of class " << windowClass;

    // The icons are set just after the window shows; a busy machine may take a moment.
    std::vector<NetIcon> icons;
    for (int tries = 0; tries < 100 && icons.empty(); ++tries) {
        icons = Icons(Property(_display, *window, "_NET_WM_ICON", XA_CARDINAL));
        if (icons.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    std::vector<int> sizes;
    for (const NetIcon& icon : icons) {
        sizes.push_back(icon.size);
    }
    for (int size : {16, 32, 48}) {
        ASSERT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size << " px";
    }
    for (const NetIcon& icon : icons) {
        const engine::Image drawn = AppIcon::Draw(icon.size, AppIcon::Kind::Rounded);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < icon.argb.size(); ++i) {
            const std::uint8_t* p = &drawn.rgba[i * 4];
            const unsigned long argb = (static_cast<unsigned long>(p[3]) << 24) |
                                       (static_cast<unsigned long>(p[0]) << 16) |
                                       (static_cast<unsigned long>(p[1]) << 8) | p[2];
            differing += (icon.argb[i] & 0xffffffffUL) != argb ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "the " << icon.size << " px icon is not the menu's";
    }
}

}  // namespace
