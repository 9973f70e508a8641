#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Trace.h"

namespace rt {
class World;
class SceneManager;
class Input;
class Renderer;
class Physics;
class Window;
}  // namespace rt

namespace leveltools {
class LiveReload;
}

namespace app {

/// The one program: sets up the runtime and the game, loads the first scene, and runs frames in a
/// window or headless.
class Program {
public:
    explicit Program(Options options);
    ~Program();
    /// The exit code: 0, or 1 after one error line on standard error.
    int run();

private:
    bool setUp(std::string& error);
    bool addSystems(std::string& error);
    bool loadFirstScene(std::string& error);
    bool addDevAds(std::string& error);
    bool playMap(std::string& error);
    bool checkTemplates(std::string& error);
    void showLoadError(const std::string& error);
    bool playsALevelDirectly() const;
    int runHeadless();
    int runWindow();
    void beforeFrame();
    void showReloadError();
    void endFrame();
    void logStartUp() const;
    int finish();
    std::string shutDown();

    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Options options_;
    std::unique_ptr<rt::Window> window_;
    std::unique_ptr<rt::World> world_;
    rt::SceneManager* scenes_ = nullptr;
    rt::Input* input_ = nullptr;
    rt::Renderer* renderer_ = nullptr;
    rt::Physics* physics_ = nullptr;
    std::unique_ptr<leveltools::LiveReload> liveReload_;  // --map: the level follows the designer's saves
    Trace trace_;
    size_t nextScreenshot_ = 0;
};

}  // namespace app
