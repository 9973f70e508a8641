#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/PlayerRegistration.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CameraRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/LayerFile.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/Camera.h"

/// A level camera over a 0.6 x 1 character standing on a long floor; without input it stays where
/// the test puts it, and it drives the camera from its late step as in a level. The screen is
/// 1280 x 720, so a size-5 view is 160/9 units wide.
class CameraRig {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kHalfWidth = 5.0f * 16.0f / 9.0f;

    /// The character's centre starts at `heroAt`; `configure` sets the camera's fields before its
    /// first frame.
    template <class Configure>
    CameraRig(rt::Vec2 heroAt, Configure configure) {
        static const bool registered = [] {
            std::string error;
            EXPECT_TRUE(rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
            rt::registerPhysicsBehaviours();
            registerPlayerBehaviours();
            registerCameraBehaviours();
            return true;
        }();
        (void)registered;
        world.addSystem(std::make_unique<rt::Physics>());
        input = &world.addSystem(std::make_unique<rt::Input>());

        // The camera comes first, as in the level scenes: its own late step runs before the
        // character's.
        rt::Entity& c = world.create("Camera");
        c.setTag("MainCamera");
        c.setPosition(rt::Vec3{heroAt.x, 2, -10});
        camera = &c.add<rt::Camera>();
        follow = &c.add<CameraFollow>();
        follow->focusAreaSize = {2, 3};
        configure(*follow);

        rt::Entity& floor = world.create("Floor");
        floor.setLayer(rt::Layers::index("Ground"));
        floor.setPosition(rt::Vec2{0, heroAt.y - 1});
        box(floor, {4000, 1});

        rt::Entity& h = world.create("Hero");
        h.setPosition(heroAt);
        heroBox = &box(h, {0.6f, 1});
        controller = &h.add<Controller2D>();
        controller->collisionMask = rt::Layers::mask({"Ground"});
        hero = &h.add<Player>();
        hero->maxHealth = 100;

    }

    static rt::BoxCollider2D& box(rt::Entity& e, rt::Vec2 size) {
        rt::BoxCollider2D& b = e.add<rt::BoxCollider2D>();
        b.size = size;
        b.refresh();
        return b;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    /// Holds the pad's stick sideways (-1 .. 1): the character's input, at once.
    void stick(float x) { input->inject(rt::InputEvent::padAxis(SDL_CONTROLLER_AXIS_LEFTX, x)); }
    void moveHero(float x) { hero->entity().setPosition(rt::Vec2{x, hero->entity().position().y}); }
    float heroX() const { return hero->entity().position().x; }
    float cameraX() const { return camera->entity().position().x; }
    /// The world x of the view's left and right edges.
    float viewLeft() const { return cameraX() - camera->halfWidth(); }
    float viewRight() const { return cameraX() + camera->halfWidth(); }

    rt::World world;
    rt::Input* input = nullptr;
    rt::BoxCollider2D* heroBox = nullptr;
    Controller2D* controller = nullptr;
    Player* hero = nullptr;
    rt::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
};

/// Wide limits so that only the test's own limits matter.
inline void wideLimits(CameraFollow& f) {
    f.limitLeft = -1000;
    f.limitRight = 1000;
}
