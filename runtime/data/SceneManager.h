#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/System.h"
#include "runtime/data/Template.h"

namespace rt {

/// A scene being loaded over several frames.
struct SceneLoad {
    std::string name;
    float progress = 0;  ///< 0..1: share of the scene's templates read so far
    bool isDone = false;
    std::string error;   ///< set when the scene could not be loaded (isDone is then true)
};

/// The scene list (assets/scenes.json, in build order) and the active scene. Loading replaces every
/// entity that does not survive scene loads with the scene file's entities, at the end of the frame.
class SceneManager final : public System {
public:
    /// Reads the scene list; false with `error` set when it is missing or broken.
    bool loadList(std::string* error = nullptr);
    /// Sets the list directly (tests).
    void setList(std::vector<std::string> names) { names_ = std::move(names); }

    int sceneCount() const { return static_cast<int>(names_.size()); }
    /// The build index of a scene name, or -1.
    int indexOf(std::string_view name) const;
    const std::string& nameAt(int index) const;

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return indexOf(activeName_); }

    /// Switches to the scene at the end of this frame. False (and logged) for an unknown name/index.
    bool loadScene(std::string_view name);
    bool loadScene(int index);
    /// Starts reading a scene over the next frames; it becomes active once read (progress 1).
    std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name);
    /// Loads a scene now, outside the frame (the program's first scene, tests). Returns the error.
    std::string loadSceneNow(World& world, std::string_view name);
    /// The same with the scene's data given (tools, fuzzing); `name` need not be in the list.
    std::string loadSceneNow(World& world, std::string_view name, const Json& scene);
    /// Called once a scene's entities exist (the program hooks its tracing and flush points here).
    void setOnLoaded(std::function<void(const std::string&)> fn) { onLoaded_ = std::move(fn); }
    /// Called when a scene switch in the frame fails (logged already): the scene is then empty but for
    /// what survives scene loads. Loading a scene now fails the same way, returning the error.
    void setOnFailed(std::function<void(const std::string& scene, const std::string& error)> fn) { onFailed_ = std::move(fn); }

    void endFrame(World& world) override;

private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        Json scene;
        std::vector<std::string> templates;  // every template the scene uses, found so far
        size_t next = 0;                     // the next one to read
    };
    std::string sceneFile(std::string_view name) const;
    bool readScene(const std::string& name, Json& out, std::string& error) const;
    static std::string checkShape(const std::string& file, const Json& scene);
    std::string activate(World& world, const std::string& name, const Json& scene);
    void finish(SceneLoad& load, const std::string& error);

    std::vector<std::string> names_;
    std::string activeName_;
    std::unique_ptr<Pending> pending_;
    std::function<void(const std::string&)> onLoaded_;
    std::function<void(const std::string&, const std::string&)> onFailed_;
};

}  // namespace rt
