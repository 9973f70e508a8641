/*
 * Checks how a window reports a failed open, follows SDL events and serves a renderer. The events
 * are filled in by hand and passed straight to handleEvent, so the outcome does not hang on the
 * event queue.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/core/Application.h"
#include "runtime/core/World.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Window.h"

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied into a string because setenv may
    // invalidate the pointer from getenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Window, WithoutADisplaySaysSoInOneLinePointingToHeadless) {
    // SDL picks its video driver when the subsystem starts, so it is shut down for the variables
    // below to count.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    rt::Window window;
    const std::string error = window.open("test", 320, 180);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Window, TracksFocusSizeAndFullscreenAndItsRendererPresents) {
    rt::Window window;
    ASSERT_EQ(window.open("test", 320, 180), "");
    EXPECT_EQ(window.size(), (rt::Vec2{320, 180}));
    EXPECT_EQ(rt::Application::screenWidth(), 320);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window.sdl());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.handleEvent(e);
    EXPECT_FALSE(window.focused());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window.handleEvent(e);
    EXPECT_TRUE(window.focused());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    window.handleEvent(key);
    EXPECT_TRUE(window.fullscreen());
    key.key.keysym.sym = SDLK_RETURN;
    // Alt+Enter must toggle as F11 does, here back out of fullscreen.
    key.key.keysym.mod = KMOD_LALT;
    window.handleEvent(key);
    EXPECT_FALSE(window.fullscreen());

    std::string error;
    auto renderer = rt::Renderer::forWindow(window.sdl(), error);
    ASSERT_TRUE(renderer) << error;
    rt::World world;
    rt::Renderer& r = world.addSystem(std::move(renderer));
    EXPECT_EQ(r.outputSize(), window.size());
    world.step(1 / 60.0f);  // draws and presents without a camera: a black frame
    // The screen size is shared by the process and followed the window to 320 by 180, so it is set
    // again for later tests.
    rt::Application::setScreenSize(1280, 720);
}

}  // namespace
