/*
 * Opens a resizable SDL window and follows its focus, size and full-screen state. Opening reports
 * failure as text and success as an empty string. Size changes from opening, from events and from
 * full-screen switches all pass through updateSize, which stores the size and hands it to
 * Application.
 */
#include "runtime/render/Window.h"

#include <SDL.h>

#include "runtime/core/Application.h"

namespace rt {

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

namespace {

// SDL falls back to its off-screen driver when no display answers; a window there shows nothing,
// so it only counts when asked for by name.
bool noRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool virtualDriver = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // With SDL_VIDEODRIVER unset or empty, the "offscreen" driver counts as no display; with it
    // set to "offscreen", opening goes ahead.
    return virtualDriver && !(asked && *asked);
}

}  // namespace

std::string Window::open(const std::string& title, int width, int height) {
    const char* noDisplay = "no display to open a window on: run with --headless, or under xvfb-run";
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string(noDisplay) + " (" + SDL_GetError() + ")";
    if (noRealDisplay()) return noDisplay;
    // The result is not checked, so the window still opens when controller support cannot start.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return std::string("cannot open a window (") + SDL_GetError() + "): run with --headless, or under xvfb-run";
    updateSize();
    return {};
}

// Width and height matter only for a windowed display, since desktop full screen takes the
// screen's own size.
void Window::setResolution(int width, int height, bool fullscreen) {
    if (window_ && !fullscreen) SDL_SetWindowSize(window_, width, height);
    setFullscreen(fullscreen);
}

void Window::handleEvent(const SDL_Event& event) {
    // Events of other windows are ignored by comparing the id.
    if (event.type == SDL_WINDOWEVENT && window_ && event.window.windowID == SDL_GetWindowID(window_)) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateSize(); break;
        default: break;
        }
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const bool altReturn = event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
        if (event.key.keysym.sym == SDLK_F11 || altReturn) toggleFullscreen();
    }
}

void Window::setFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    // The flag changes only when SDL accepts the switch, so after a refusal the same request can
    // be made again instead of returning early above.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
    updateSize();
}

void Window::updateSize() {
    int w = 0, h = 0;
    // Asked in pixels, because on high-density displays this can differ from the size the window
    // was created with.
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    size_ = {static_cast<float>(w), static_cast<float>(h)};
    Application::setScreenSize(w, h);
}

}  // namespace rt
