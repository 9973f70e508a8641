/*
 * Runs the game from set-up to exit code. Set-up builds the window, log, saved progress, world and
 * systems in a fixed order, then the first scene is loaded and its templates are checked before
 * any frame runs. Both frame loops share the same work around World::step: beforeFrame asks for
 * screenshots and polls the live map, endFrame saves and traces. Every way out passes through
 * shutDown, which also has to cope with a set-up that stopped half way. The world owns the
 * systems, and the raw pointers kept here are valid only while it lives.
 */
#include "app/Program.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/GameSetup.h"
#include "leveltools/LiveReload.h"
#include "menus/DevAdsService.h"
#include "menus/LoadErrorPanel.h"
#include "session/DeveloperShortcuts.h"
#include "session/LevelManager.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/data/TemplateCheck.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/FramePacer.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Window.h"
#include "runtime/store/DataFolder.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/UiRenderer.h"

namespace app {
namespace {
// Headless frames have a fixed length, so game time does not depend on how fast the machine is.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr const char* kLevelScene = "Level 1";  // where a map given by file is played
// The space at the end is part of the test: "Level 3" matches, "LevelSelect" does not.
constexpr std::string_view kLevelScenePrefix = "Level ";
constexpr const char* kDevAdsTemplate = "Menus/DevAds";
constexpr const char* kLoadErrorTemplate = "Menus/LoadError";
constexpr int kWidth = 1280, kHeight = 720;
constexpr SDL_Scancode kDebugPhysicsKey = SDL_SCANCODE_F3;
constexpr int kReloadErrorPixels = 18;
constexpr float kReloadErrorLeft = 24, kReloadErrorTop = 140;
constexpr size_t kReloadErrorLineChars = 110;
const rt::Color kReloadErrorColour{1.0f, 0.35f, 0.3f, 1.0f};
}  // namespace

Program::Program(Options options) : options_(std::move(options)) {}

// Defined here, where the runtime types are complete: the header only declares them, and
// unique_ptr needs the full type to delete one.
Program::~Program() = default;

int Program::run() {
    rt::Log::setStderrEnabled(!options_.quiet);
    std::string error;
    if (!setUp(error) || !loadFirstScene(error)) {
        shutDown();
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 1;
    }
    return options_.headless ? runHeadless() : runWindow();
}

// On failure, error is set and whatever was already built is left for shutDown to take apart.
bool Program::setUp(std::string& error) {
    // Headless leaves window_ null, and addSystems later chooses the renderer by that.
    if (!options_.headless) {
        window_ = std::make_unique<rt::Window>();
        error = window_->open("platformer", kWidth, kHeight);
        if (!error.empty()) return false;
        rt::Application::setResolutionHandler([this](int w, int h, bool full) { window_->setResolution(w, h, full); });
        rt::Application::setUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    }
    // The override has to be in place before path() is asked for the folder, as the log and the
    // store both go there.
    if (!options_.saveDir.empty()) rt::DataFolder::setOverride(options_.saveDir);
    const std::filesystem::path dataFolder = rt::DataFolder::path();  // once: finding it may log
    // The log first: what the store finds when it opens must reach the player's log file.
    rt::Log::openFile((dataFolder / "platformer.log").string());
    // A level or map played directly is a test: its progress stays in memory, off the player's.
    if (!playsALevelDirectly()) rt::PrefsStore::open(dataFolder);
    if (!rt::loadLayerFile(rt::Assets::path("layers.json"), error)) return false;
    // Registered before the world is made and before setWatch below, which looks the watched
    // classes up in the registry.
    registerAllBehaviours();
    DeveloperShortcuts::enabled = options_.dev;
    world_ = std::make_unique<rt::World>(options_.seed);
    if (!addSystems(error)) return false;
    if (!options_.trace.empty()) {
        if (!trace_.open(options_.trace, error)) return false;
        if (!trace_.setWatch(options_.watch, error)) return false;
        addGameTrace(trace_);
    } else if (!options_.watch.empty()) {
        error = "--watch needs --trace";
        return false;
    }
    // A wrong folder is found now rather than at the frame of the shot. "shots/a.png" needs an
    // existing folder "shots"; plain "a.png" has no parent path and passes.
    for (const ScreenshotRequest& shot : options_.screenshots) {
        const std::filesystem::path folder = std::filesystem::path(shot.file).parent_path();
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            error = "--screenshot " + shot.file + ": no folder " + folder.string();
            return false;
        }
    }
    // beforeFrame walks this list with one index that only moves forward, so it must be in frame
    // order.
    std::sort(options_.screenshots.begin(), options_.screenshots.end(),
              [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
    return true;
}

bool Program::addSystems(std::string& error) {
    // Order matters: input first in the frame, scene switches last.
    input_ = &world_->addSystem(std::make_unique<rt::Input>());
    if (!options_.input.empty()) {
        std::optional<rt::InputScript> script = rt::InputScript::load(options_.input, error);
        if (!script) return false;
        input_->play(std::move(*script));
    }
    if (!options_.record.empty() && !input_->record(options_.record, options_.seed, error)) return false;
    physics_ = &world_->addSystem(std::make_unique<rt::Physics>());
    if (!physics_->loadLayerMatrix(rt::Assets::path("layers.json"), error)) return false;
    physics_->setDebugDraw(options_.debugPhysics);
    world_->addSystem(rt::Audio::create(options_.headless));
    // There are three cases: a window gets a renderer for it, a headless run with screenshots gets
    // an offscreen one, and any other headless run gets none. A null renderer is thus no failure,
    // which is why error is tested and not the pointer. For this, error must be empty when
    // addSystems is called.
    std::unique_ptr<rt::Renderer> renderer;
    if (window_) renderer = rt::Renderer::forWindow(window_->sdl(), error);
    else if (!options_.screenshots.empty()) renderer = rt::Renderer::offscreen(kWidth, kHeight, error);
    if (!error.empty()) return false;
    // From here on renderer_ is used, because the local pointer was moved into the world and is
    // empty.
    if (renderer) {
        renderer_ = &world_->addSystem(std::move(renderer));
        rt::UiRenderer::attach(*renderer_);
    }
    scenes_ = &world_->addSystem(std::make_unique<rt::SceneManager>());
    if (!scenes_->loadList(&error)) return false;
    // Scene loads are flush points of the saved progress.
    scenes_->setOnLoaded([](const std::string&) { rt::PrefsStore::instance().save(); });
    scenes_->setOnFailed([this](const std::string&, const std::string& failure) { showLoadError(failure); });
    return true;
}

// The advert service is made before the first scene, so it is there when that scene starts. A map
// comes before a scene name, and with neither the first scene of the list is loaded.
bool Program::loadFirstScene(std::string& error) {
    if (!options_.devAds.empty() && !addDevAds(error)) return false;
    if (!options_.map.empty()) return playMap(error);
    const std::string scene = options_.scene.empty() ? scenes_->nameAt(0) : options_.scene;
    if (scenes_->indexOf(scene) < 0) {
        error = "no scene \"" + scene + "\" in " + rt::Assets::path("scenes.json");
        return false;
    }
    // loadSceneNow answers with an error text, and an empty one means the scene was loaded.
    error = scenes_->loadSceneNow(*world_, scene);
    return error.empty() && checkTemplates(error);
}

// Everything the first scene names is built once before play, so broken data is one line now
// rather than a level that runs without it.
bool Program::checkTemplates(std::string& error) {
    error = rt::checkLoadedTemplates();
    return error.empty();
}

// A level that cannot be built in play is left at once: the panel says why and leads to the menu.
void Program::showLoadError(const std::string& error) {
    const rt::Template* panel = rt::Template::find(kLoadErrorTemplate);
    // If the template, the new entity or its panel component is missing, shown stays null and the
    // first scene is loaded without a message.
    rt::Entity* made = panel ? rt::instantiateOrLog(*world_, *panel) : nullptr;
    auto* shown = made ? made->get<LoadErrorPanel>() : nullptr;
    if (shown) shown->Show(error);
    else scenes_->loadScene(0);
}

// The development stand-in for the advertising network lives through every scene load.
bool Program::addDevAds(std::string& error) {
    const rt::Template* ads = rt::Template::find(kDevAdsTemplate, &error);
    if (!ads) return false;
    const rt::InstantiateResult made = rt::instantiate(*world_, *ads);
    if (!made) {
        error = made.error;
        return false;
    }
    // The parser lets through only "succeed" and "fail", so anything but "succeed" here means
    // fail.
    if (auto* service = made.root->get<DevAdsService>()) service->videoSucceeds = options_.devAds == "succeed";
    world_->dontDestroyOnLoad(*made.root);
    return true;
}

bool Program::playMap(std::string& error) {
    // Checked here so a broken map is one error line before anything runs.
    const rt::Template* map = rt::Template::fromFile(options_.map, &error);
    if (!map) return false;
    if (!map->isTiledMap()) {
        error = options_.map + ": not a Tiled map (--map plays Tiled maps, .tmj or .tmx)";
        return false;
    }
    // Set before the level scene loads, since that load is the one that should use the file.
    LevelManager::setMapFileOverride(options_.map);
    error = scenes_->loadSceneNow(*world_, kLevelScene);
    if (!error.empty() || !checkTemplates(error)) return false;
    // Made last, so polling for new saves starts only after the map has loaded once and its
    // templates have passed.
    liveReload_ = std::make_unique<leveltools::LiveReload>(options_.map);
    return true;
}

// Used by setUp to decide whether the player's store is opened, so it reads only the options and
// works before any scene exists.
bool Program::playsALevelDirectly() const {
    return !options_.map.empty() || options_.scene.starts_with(kLevelScenePrefix);
}

void Program::beforeFrame() {
    // Screenshots are taken of the frame about to be drawn.
    const long long next = world_->time().frameCount + 1;
    // Several shots may share a frame. With shots at 5, 5 and 9 and frame 5 coming up, both fives
    // are requested and the index stops at 9. finish() reads the same index to see whether any
    // shot was never reached.
    while (renderer_ && nextScreenshot_ < options_.screenshots.size() && options_.screenshots[nextScreenshot_].frame <= next) {
        if (options_.screenshots[nextScreenshot_].frame == next) renderer_->requestScreenshot(options_.screenshots[nextScreenshot_].file);
        ++nextScreenshot_;
    }
    if (options_.dev && input_->getKeyDown(kDebugPhysicsKey)) physics_->toggleDebugDraw();
    if (liveReload_) {
        liveReload_->poll();
        showReloadError();
    }
}

// Over the level that goes on, until a save that loads; below the HUD, shadowed to read on any sky.
void Program::showReloadError() {
    if (!renderer_ || liveReload_->error().empty()) return;
    // Each line moves top down by 27 pixels, 18 times 1.5: the heading stands at 140, the error
    // text starts at 167 and goes on at 194.
    float top = kReloadErrorTop;
    const auto line = [&](std::string_view text) {
        // The black copy is drawn first, two pixels right and down, so the coloured text lies over
        // its shadow.
        renderer_->drawOverlayText(text, {kReloadErrorLeft + 2, top + 2}, kReloadErrorPixels, rt::Color::black());
        renderer_->drawOverlayText(text, {kReloadErrorLeft, top}, kReloadErrorPixels, kReloadErrorColour);
        top += kReloadErrorPixels * 1.5f;
    };
    line("The saved map does not load; the last good level goes on:");
    const std::string_view error = liveReload_->error();
    // The text is cut by length, not at words: 250 characters give lines of 110, 110 and 30.
    for (size_t at = 0; at < error.size(); at += kReloadErrorLineChars) line(error.substr(at, kReloadErrorLineChars));
}

// Runs after the step, so the trace row carries the number and state of the frame just finished.
// Without --trace, writeFrame returns at once.
void Program::endFrame() {
    if (renderer_ && physics_->debugDraw()) renderer_->drawDebugLines(physics_->debugLines());
    rt::PrefsStore::instance().tick(world_->time().unscaledTime);
    trace_.writeFrame(*world_, scenes_->activeSceneName());
}

// Relies on the parser having replaced a missing --frames by 600. With --frames 0 no frame runs
// and only finish() is left to do.
int Program::runHeadless() {
    for (long long frame = 0; frame < options_.frames && !rt::Application::quitRequested(); ++frame) {
        beforeFrame();
        world_->step(kHeadlessFrameSeconds);
        endFrame();
    }
    return finish();
}

// What the run was asked to write must all be there: a failed write is the run's failure.
int Program::finish() {
    // Read before shutDown, which destroys the world and with it the renderer and the frame count
    // used below. The first error found is the one printed, and the shutdown happens in any case.
    std::string error = renderer_ ? renderer_->screenshotError() : "";
    // Reached when the run quits early, for instance when the window is closed at frame 50 with a
    // shot still due at frame 80.
    if (error.empty() && nextScreenshot_ < options_.screenshots.size())
        error = "the run ended at frame " + std::to_string(world_->time().frameCount) + ", before the screenshot of frame " +
                std::to_string(options_.screenshots[nextScreenshot_].frame);
    const std::string closing = shutDown();
    if (error.empty()) error = closing;
    if (error.empty()) return 0;
    std::fprintf(stderr, "platformer: %s\n", error.c_str());
    return 1;
}

int Program::runWindow() {
    rt::FramePacer pacer;
    bool wasFocused = true;
    // A negative frame count means no limit, so the loop then ends only on a quit request.
    for (long long frame = 0; !rt::Application::quitRequested() && (options_.frames < 0 || frame < options_.frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) rt::Application::quit();
            window_->handleEvent(event);
            input_->handleEvent(event);
        }
        // Taken after the events are handled, so a resize already counts for this frame's input
        // and screen size.
        const rt::Vec2 size = window_->size();
        input_->setWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        rt::Application::setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        const float seconds = pacer.wait(world_->time().targetFrameRate);
        if (!window_->focused()) {
            // The game pauses while another window has the keyboard; the pause is a flush point.
            if (wasFocused) rt::PrefsStore::instance().save();
            wasFocused = false;
            // Sleeps up to 100 ms instead of spinning. With a null event SDL leaves what arrives
            // in the queue, so the next pass polls it as usual.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        wasFocused = true;
        beforeFrame();
        world_->step(seconds);
        endFrame();
        if (frame == 0) logStartUp();
    }
    return finish();
}

// How long the player looked at an empty window: the start-up benchmark reads this line.
void Program::logStartUp() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    rt::Log::info("First frame drawn " + std::to_string(ms.count()) + " ms after start");
}

std::string Program::shutDown() {
    liveReload_.reset();
    std::string error = trace_.close();
    // The recorder belongs to the input system and has to be closed before the world goes. input_
    // is null when set-up failed before the systems were added.
    const std::string recording = input_ ? input_->recorder().close() : "";
    if (error.empty()) error = recording;
    // Destroys the systems too, so input_, physics_, renderer_ and scenes_ must not be used after
    // this. The window goes later because its renderer was made from it.
    world_.reset();
    rt::PrefsStore::close();  // the quit flush point
    // The handler uses window_ through this Program, so it is removed before the window is
    // destroyed.
    rt::Application::setResolutionHandler({});
    window_.reset();
    return error;
}

}  // namespace app
