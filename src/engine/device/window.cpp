/*
 * Opens a window with a GL context through SDL and turns SDL's events into engine input, screen
 * sizes and window events. `Native` owns all the SDL state: its constructor starts the video
 * system, and `Open` then adds the window and the context. A visible window also sets the screen
 * size and installs the desktop device, while the offscreen one does neither. After that,
 * `PumpEvents` drains the event queue and `Present` swaps the buffers.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/core/log.h"
#include "engine/core/muted_stderr.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/ping.h"
#include "engine/device/screen.h"

namespace Engine {
namespace {

/// The share of the display that a new window may take, which leaves room for its frame.
constexpr float LARGEST_SHARE = 0.92f;
constexpr const char* NO_DISPLAY = "There is no display to open a window on";

// Filled by `RequireGraphics` alone, and kept here because the context goes when its window does.
ClassWide<std::unique_ptr<Window>> offscreenWindow;

class DesktopDevice final : public Device {
public:
    void OpenUrl(const std::string& url) override {
        Device::OpenUrl(url);
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }

    void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

    Path DesktopFolder() const override {
        const char* home = SDL_getenv("HOME");
        return home ? Path(home) / "Desktop" : Device::DesktopFolder();
    }

    std::unique_ptr<Ping> StartPing(const std::string& address) override { return StartIcmpPing(address); }
};

// Builds the message before the stack unwinds, since the clean-up calls SDL again and could
// replace its error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Looks in the table first, then maps letters and digits by their distance from the first:
// `SDLK_c` is two past `SDLK_a` and gives `Key::A` + 2. This needs the letters and the digits of
// `Key` to be consecutive. Anything else gives `Key::None`.
Key KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> NAMED[] = {
        {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return},
        {SDLK_SPACE, Key::Space},         {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
        {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},
        {SDLK_UP, Key::UpArrow},          {SDLK_DOWN, Key::DownArrow},
        {SDLK_LALT, Key::LeftAlt}};
    for (const auto& [named, key] : NAMED) {
        if (named == code) return key;
    }
    if (code >= SDLK_a && code <= SDLK_z) return Key(static_cast<int>(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(static_cast<int>(Key::Digit0) + code - SDLK_0);
    return Key::None;
}

// SDL numbers the middle button before the right one, so the values cannot simply be shifted.
// Further buttons give -1.
int ButtonOf(Uint8 button) {
    return button == SDL_BUTTON_LEFT     ? 0
           : button == SDL_BUTTON_RIGHT  ? 1
           : button == SDL_BUTTON_MIDDLE ? 2
                                         : -1;
}

/// The GL driver never frees its global tables, so each unloading of it would leak them.
void KeepLibrariesLoaded() {
    // Walks the dynamic linker's list of loaded libraries. `RTLD_NOLOAD` loads nothing new, and
    // `RTLD_NODELETE` marks what is there to stay when it is closed later. The driver must be
    // loaded by then, so this runs after the context is created.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// Without a GL driver, the X library would end the process before SDL could report the failure.
class IgnoredXErrors {
public:
    IgnoredXErrors() : previous(Install([](void*, void*) { return 0; })) {}
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    // If there was no handler to return, this passes null, which gives Xlib its default handler
    // back.
    ~IgnoredXErrors() { Install(previous); }

private:
    using Handler = int (*)(void* display, void* error);

    /// Returns the handler that it replaces. Does nothing unless SDL has loaded the library.
    static Handler Install(Handler handler) {
        // `RTLD_NOLOAD` yields a handle only if the library is already in the process. The handle
        // counts as a reference, which `dlclose` drops again.
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return nullptr;
        const auto install = reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "XSetErrorHandler"));
        const Handler replaced = install(handler);
        dlclose(library);
        return replaced;
    }

    Handler previous;
};

// Shrinks both sides by one factor, so the proportions hold, and never enlarges. On a usable area
// of 1920 by 1000, a window of 500 by 1840 has room for 920 / 1840 = 0.5 of its height and becomes
// about 250 by 920. If the display cannot be measured, the size stays as asked.
Vector2Int FitToDisplay(Vector2Int size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const Vector2 room = Vector2(display.w, display.h) * LARGEST_SHARE / Vector2(size);
    return Vector2(size) * std::min({1.0f, room.x, room.y});
}

}  // namespace

struct Window::Native {
    /// Without a driver's name, the system's display is used.
    explicit Native(const char* driver) {
        // Must precede the start of the video system. Otherwise SDL catches SIGINT and SIGTERM and
        // turns them into quit events, and Ctrl+C no longer ends the process by itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Left to search, SDL might take over the console.
        if (!driver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error(NO_DISPLAY);
        const MutedStderr muted;
        if (SDL_VideoInit(driver) != 0) Fail("There is no display");
    }

    // Takes things down in the reverse order of their making. It also runs when `Open` throws
    // halfway, hence the tests for null.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_VideoQuit();
    }

    void Open(Vector2Int size, Uint32 flags) {
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        const MutedStderr muted;
        const IgnoredXErrors ignored;
        window = SDL_CreateWindow(Product::Name().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, SDL_WINDOW_OPENGL | flags);
        if (window) context = SDL_GL_CreateContext(window);
        // The context also stays null when there is no window, so one test covers both failures.
        if (!context) Fail("There is no OpenGL ES 3");
        KeepLibrariesLoaded();
    }

    void MeasureScreen() const {
        Vector2Int pixels;
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        Screen::Resize(pixels);
    }

    /// From the window's points, counted from the top, to the screen's pixels.
    Vector2 ToScreen(int x, int y) const {
        // With 800 by 600 points on 1600 by 1200 pixels, the point (100, 0) in the top row becomes
        // (100, 599) and then (200, 1198). The minimum of 1 keeps a window without area from
        // dividing by zero.
        Vector2Int points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        return Vector2(x, points.y - 1 - y) * Screen::Size() / Vector2(glm::max(points, 1));
    }

    void QueueInput(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return Input::QueueMouseMove(ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position goes first, so that the press or release lands where it happened
                // and not at the last reported move.
                Input::QueueMouseMove(ToScreen(event.button.x, event.button.y));
                return Input::QueueMouseButton(ButtonOf(event.button.button),
                                               event.type == SDL_MOUSEBUTTONDOWN);
            case SDL_MOUSEWHEEL:
                return Input::QueueMouseScroll(event.wheel.preciseY);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return Input::QueueKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            case SDL_TEXTINPUT:
                return Input::QueueText(event.text.text);
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(Vector2Int size) : native(std::make_unique<Native>(nullptr)) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL can start with a driver that shows nothing, for instance when SDL_VIDEODRIVER names one.
    if (driver == "offscreen" || driver == "dummy") throw std::runtime_error(NO_DISPLAY);
    native->Open(FitToDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Gives `Screen` its real size before the first call of `PumpEvents`.
    native->MeasureScreen();
    SDL_GL_SetSwapInterval(1);
    Device::current = std::make_shared<DesktopDevice>();
}

Window::Window(Offscreen) : native(std::make_unique<Native>("offscreen")) {
    // The size hardly matters, as the drawing goes into render targets.
    native->Open({16, 16}, SDL_WINDOW_HIDDEN);
}

// Defined here because `Native` is incomplete in the header, where its `unique_ptr` could not
// delete it.
Window::~Window() = default;

void Window::RequireGraphics() {
    if (!SDL_GL_GetCurrentContext()) offscreenWindow = std::make_unique<Window>(Offscreen{});
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        native->QueueInput(event);
        if (event.type == SDL_QUIT) onClose.Raise();
        if (event.type != SDL_WINDOWEVENT) continue;

        const Uint8 change = event.window.event;
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) onFocus.Raise(true);
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) onFocus.Raise(false);
        if (change == SDL_WINDOWEVENT_MINIMIZED) onMinimize.Raise(true);
        // Leaving the maximized state also counts as restored, so listeners may hear false without
        // a true before it.
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
            onMinimize.Raise(false);
    }
    // One measurement after the queue is drained covers all the resizing in it.
    native->MeasureScreen();
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

}  // namespace Engine
