#pragma once
#include <functional>
#include <string>

namespace rt {

/// What the game may ask of the program around it: to quit, to open a web link, the screen size.
class Application {
public:
    /// Ends the program after the current frame.
    static void quit() { state().quitRequested = true; }
    static bool quitRequested() { return state().quitRequested; }
    static void resetQuit() { state().quitRequested = false; }

    /// Opens a link in the user's browser; headless runs only log it.
    static void openURL(const std::string& url);
    static void setUrlOpener(std::function<void(const std::string&)> opener) { state().urlOpener = std::move(opener); }

    /// Asks for a window size and mode; headless runs have no window to change.
    static void setResolution(int width, int height, bool fullscreen);
    static void setResolutionHandler(std::function<void(int, int, bool)> handler) {
        state().resolutionHandler = std::move(handler);
    }

    /// The drawable size in pixels (1280x720 headless).
    static int screenWidth() { return state().width; }
    static int screenHeight() { return state().height; }
    static void setScreenSize(int width, int height) {
        state().width = width;
        state().height = height;
    }

private:
    struct State {
        bool quitRequested = false;
        int width = 1280, height = 720;
        std::function<void(const std::string&)> urlOpener;
        std::function<void(int, int, bool)> resolutionHandler;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace rt
