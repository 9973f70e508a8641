#pragma once

namespace rt {

class Entity;
class World;

/// A runtime subsystem (input, physics, drawing, scenes ...) plugged into a World. The World calls
/// the hooks at their places in the frame; every hook is empty by default.
class System {
public:
    virtual ~System() = default;
    /// First in the frame: read devices and scripted input.
    virtual void beginFrame(World&) {}
    /// One physics step of `dt` game seconds, after the behaviours' fixed steps; contacts are
    /// delivered inside it, after the solver.
    virtual void physicsStep(World&, float /*dt*/) {}
    /// After the late steps and end-of-frame Routines.
    virtual void draw(World&) {}
    /// After deferred destruction: the last thing in the frame (scene switches happen here).
    virtual void endFrame(World&) {}
    /// An entity is about to be freed; drop every pointer to it and its behaviours.
    virtual void entityDestroyed(World&, Entity&) {}
};

}  // namespace rt
