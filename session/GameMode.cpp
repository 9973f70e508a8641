/*
 * Sets frame rate and resolution once at start, then turns each late update into two overlay
 * lines. The surviving instance is claimed in awake and released in onDestroy, so Instance can be
 * null. Texts are refreshed only while showInfor is on, and are built even without a renderer.
 */
#include "session/GameMode.h"

#include <cstdio>

#include "runtime/core/Application.h"
#include "runtime/core/World.h"
#include "runtime/render/Renderer.h"

namespace {
constexpr float smoothing = 0.1f;  // share of each new frame time in the smoothed one
constexpr int fontDivisor = 50;
constexpr rt::Vec2 frameTextAt{0, 0};
constexpr rt::Vec2 resolutionTextAt{250, 0};  // pixels from the top-left corner
}  // namespace

GameMode* GameMode::Instance = nullptr;

void GameMode::awake() {
    if (Instance && Instance != this) {
        world().destroy(entity());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(entity().root());
}

void GameMode::start() {
    world().time().targetFrameRate = setFPS;
    if (setScreenResolution)
        rt::Application::setResolution(static_cast<int>(screenResolution.x), static_cast<int>(screenResolution.y), true);
}

void GameMode::lateUpdate() {
    if (!showInfor) return;
    // Unscaled time keeps slowed or paused play out of the figure. It climbs from 0: at a steady
    // 60 fps the first frame shows 1.7 ms (600 fps), then settles near 16.7 ms.
    deltaTime += (time().unscaledDeltaTime - deltaTime) * smoothing;
    char text[64];
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime * 1000.0f), static_cast<double>(fps));
    frameText_ = text;
    std::snprintf(text, sizeof text, "%dx%d", rt::Application::screenWidth(), rt::Application::screenHeight());
    resolutionText_ = text;
    if (rt::Renderer* renderer = world().system<rt::Renderer>()) {
        renderer->drawOverlayText(frameText_, frameTextAt, fontSize(), rt::Color::white());
        renderer->drawOverlayText(resolutionText_, resolutionTextAt, fontSize(), rt::Color::white());
    }
}

void GameMode::onDestroy() {
    // A duplicate being destroyed must not clear the survivor's pointer.
    if (Instance == this) Instance = nullptr;
}

// Integer division: 720 gives 14, and a height under 50 gives 0.
int GameMode::fontSize() { return rt::Application::screenHeight() / fontDivisor; }

void GameMode::OpenFacebook() { rt::Application::openURL(facebookLink); }
