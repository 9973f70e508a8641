#pragma once
// A shipped level scene played as the headless runner plays it: the level with its menus, the
// character driven by a scripted run, saved progress in a fresh folder of its own.
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/World.h"

class ScriptedLevel {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    /// Loads `scene` and the input script `script` (relative to the source tree); on failure error()
    /// says why and the level is not playable.
    ScriptedLevel(const char* scene, const char* script);
    /// Closes the store and removes its folder.
    ~ScriptedLevel();
    ScriptedLevel(const ScriptedLevel&) = delete;
    ScriptedLevel& operator=(const ScriptedLevel&) = delete;

    const std::string& error() const { return error_; }
    rt::World& world() { return *world_; }
    /// One frame of the simulation.
    void step() { world_->step(frameSeconds); }

private:
    std::filesystem::path saves_;
    std::unique_ptr<rt::World> world_;
    std::string error_;
};
