// Finds the program's top-level windows on an X display by their title, and
// closes them the way a window manager does (WM_DELETE_WINDOW), for the
// end-to-end tests.
//
//   x_window_tool wait TITLE SECONDS   exit 0 once a window with TITLE is shown
//   x_window_tool count TITLE          print how many shown windows have TITLE
//   x_window_tool close TITLE          ask every shown window with TITLE to close
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/x_close_request.h"

namespace {

// Reads the UTF-8 title from _NET_WM_NAME first and falls back to the older name that XFetchName
// returns. A window with neither has an empty title.
std::string TitleOf(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    // The length counts 32-bit units, so 1024 reads up to 4096 bytes of the title.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        // When the property has another type, none of its data counts as a title and the fallback
        // below is used.
        title.assign(reinterpret_cast<char*>(data), type == utf8 ? count : 0);
        XFree(data);
        if (type == utf8) {
            return title;
        }
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Looks at the direct children of the root window only, not at windows nested deeper. The title
// has to match exactly, capitals included.
std::vector<Window> ShownWindowsTitled(Display* display, const std::string& title)
{
    std::vector<Window> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // IsViewable requires the window and its ancestors to be mapped, so hidden windows are
        // left out.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            TitleOf(display, children[i]) == title) {
            found.push_back(children[i]);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

// Exits with 1 when wait runs out of time and with 2 for missing arguments, no display or an
// unknown command. count and close exit with 0 even when no window matches.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s wait|count|close TITLE [SECONDS]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const std::string command = argv[1];
    const std::string title = argv[2];
    int result = 0;
    if (command == "wait") {
        // Ten seconds unless given. A text that atoi reads as 0 makes the deadline pass at once,
        // so wait ends with 1 without looking.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(argc > 3 ? std::atoi(argv[3]) : 10);
        result = 1;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!ShownWindowsTitled(display, title).empty()) {
                result = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } else if (command == "count") {
        std::printf("%zu\n", ShownWindowsTitled(display, title).size());
    } else if (command == "close") {
        for (const Window window : ShownWindowsTitled(display, title)) {
            vintrel::testing::AskToClose(display, window);
        }
    } else {
        result = 2;
    }
    // Also sends what Xlib still holds in its output buffer, so close requests are not lost when
    // the program ends.
    XCloseDisplay(display);
    return result;
}
