#pragma once
// Pieces that give way, as the shipped templates make them, beside the real character on a floor
// whose top is y 0.
#include <vector>

#include "runtime/core/Time.h"
#include "runtime/physics/Collider.h"
#include "player/Controller2D.h"
#include "tests/level/traps/TrapFixture.h"

class CollapseFixture : public TrapFixture {
protected:
    /// The character dies and a continue is paid: the session's respawn at the checkpoint.
    void respawn() {
        session->Continue();
        frames(2);
    }
    void pause(bool paused) { world.time().timeScale = paused ? 0.0f : 1.0f; }

    /// The live behaviours T of the scene (a guarded object's hidden copy is not among them).
    template <class T> std::vector<T*> live() {
        std::vector<T*> found;
        world.findObjectsOfType(found);
        return found;
    }
    template <class T> T& only() {
        std::vector<T*> found = live<T>();
        if (found.size() != 1) throw std::runtime_error("expected one live " + std::to_string(found.size()));
        return *found.front();
    }
    static bool solid(const rt::Entity& e) {
        const auto* c = e.get<rt::Collider>();
        return c && c->isActiveAndEnabled();
    }
    static rt::Vec2 at(const rt::Entity& e) { return e.position().xy(); }
};
