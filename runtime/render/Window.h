#pragma once
#include <string>

#include "runtime/core/Vector.h"

struct SDL_Window;
union SDL_Event;

namespace rt {

/// The game's one resizable window: fullscreen toggle (F11 or Alt+Return), focus and size.
/// The program polls SDL events once per frame and hands each to handleEvent.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window; "" on success, else one line saying why (without a display it points to
    /// --headless and xvfb-run).
    std::string open(const std::string& title, int width, int height);
    void handleEvent(const SDL_Event& event);

    void setFullscreen(bool fullscreen);
    /// Resizes the window (in windowed mode) and switches full screen on or off.
    void setResolution(int width, int height, bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    /// False while another window has the keyboard: the game pauses then.
    bool focused() const { return focused_; }
    /// The drawable size in pixels.
    Vec2 size() const { return size_; }
    SDL_Window* sdl() const { return window_; }

private:
    void updateSize();

    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    bool focused_ = true;
    Vec2 size_{};
};

}  // namespace rt
