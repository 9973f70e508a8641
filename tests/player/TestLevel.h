#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/Controller2D.h"
#include "player/ControllerInput.h"
#include "player/Player.h"
#include "player/PlayerRegistration.h"
#include "player/weapons/WeaponRegistration.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/LayerFile.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/physics/PolygonCollider2D.h"
#include "tests/player/InputBridge.h"

/// A tiny level built in code: ground pieces on the "Ground" layer, stepped at 1/60 s.
class TestLevel {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestLevel() {
        static const bool registered = [] {
            std::string error;
            EXPECT_TRUE(rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
            rt::registerPhysicsBehaviours();
            rt::registerAnimBehaviours();
            registerPlayerBehaviours();
            registerWeaponBehaviours();
            return true;
        }();
        (void)registered;
        physics = &world.addSystem(std::make_unique<rt::Physics>());
        input = &world.addSystem(std::make_unique<rt::Input>());
    }

    static rt::LayerMask ground() { return rt::Layers::mask({"Ground"}); }

    /// A solid box centred at `center`.
    rt::Entity& box(rt::Vec2 center, rt::Vec2 size, const std::string& tag = "Untagged") {
        rt::Entity& e = world.create("Box");
        e.setTag(tag);
        e.setLayer(rt::Layers::index("Ground"));
        e.setPosition(center);
        addBox(e, size);
        return e;
    }

    /// A one-way platform whose top is at `top`, from x0 to x1.
    rt::Entity& through(float x0, float x1, float top) { return box({(x0 + x1) / 2, top - 0.25f}, {x1 - x0, 0.5f}, "Through"); }

    /// A slope rising to the right at `degrees`, its foot at `foot`, `run` units long, with a flat
    /// top afterwards.
    rt::Entity& slope(rt::Vec2 foot, float degrees, float run) {
        const float rise = run * std::tan(degrees * 3.14159265f / 180.0f);
        rt::Entity& e = world.create("Slope");
        e.setLayer(rt::Layers::index("Ground"));
        e.setPosition(foot);
        rt::PolygonCollider2D& p = e.add<rt::PolygonCollider2D>();
        p.points = {{0, -1}, {run + 2, -1}, {run + 2, rise}, {run, rise}, {0, 0}};
        p.refresh();
        return e;
    }

    /// A 0.8 x 1 box mover with its bottom at `feet` (a resting box touches the ground; the skin is
    /// kept by the rays, which start inside the box).
    Controller2D& mover(rt::Vec2 feet, rt::Vec2 size = {0.8f, 1.0f}) {
        rt::Entity& e = world.create("Mover");
        e.setPosition(rt::Vec2{feet.x, feet.y + size.y / 2});
        addBox(e, size);
        Controller2D& c = e.add<Controller2D>();
        c.collisionMask = ground();
        return c;
    }

    /// The character, 0.6 x 1, its feet at `feet`, colliding with "Ground" and "Platform", playing.
    Player& hero(rt::Vec2 feet) {
        Controller2D& c = mover(feet, {0.6f, 1.0f});
        c.collisionMask = rt::Layers::mask({"Ground", "Platform"});
        Player& p = c.entity().add<Player>();
        p.maxHealth = 100;
        p.IPlay();
        return p;
    }

    /// The scene's input bridge with the default keys.
    ControllerInput& bridge() { return addInputBridge(world); }

    /// Presses or releases a control; it takes effect in the next frame.
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }
    void pad(SDL_GameControllerButton button, bool down) { input->inject(rt::InputEvent::padButton(button, down)); }

    static rt::BoxCollider2D& addBox(rt::Entity& e, rt::Vec2 size) {
        rt::BoxCollider2D& b = e.add<rt::BoxCollider2D>();
        b.size = size;
        b.refresh();  // it registered its shape with the default size when it was added
        return b;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }

    static float feet(const Controller2D& c) { return c.entity().position().y - c.boxcollider->size.y / 2; }

    rt::World world;
    rt::Physics* physics = nullptr;
    rt::Input* input = nullptr;
};
