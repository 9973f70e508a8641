#pragma once
// Moving platforms in a tiny level built in code: a platform box on "Ground" carrying movers on
// "Player", stepped at 1/60 s.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelRegistration.h"
#include "level/PlatformControllerNEW.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudioDevice.h"
#include "tests/player/TestLevel.h"

/// Stands for any owner that moves its character every frame: gravity pulls it down a little.
class Sinking final : public rt::Behaviour {
public:
    float pull = 0.02f;  ///< units per frame
    void lateUpdate() override { entity().get<Controller2D>()->Move({0, -pull, 0}, false); }
};

class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() {
        static const bool registered = [] {
            registerLevelBehaviours();
            return true;
        }();
        (void)registered;
        auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
        device = static_cast<rt::NullAudioDevice*>(&audio->device());
        level.world.addSystem(std::move(audio));
    }

    /// A platform box of `size` centred at `center`, travelling `offsets` at `speed` with no waits.
    /// Its four rays a side are 0.32 apart: a mover 0.8 wide is always met by two.
    template <class T = PlatformControllerNEW>
    T& platform(rt::Vec2 center, std::vector<rt::Vec3> offsets, float speed = 3, rt::Vec2 size = {1, 0.5f}) {
        rt::Entity& e = level.box(center, size);
        e.setName("Lift");
        T& p = e.add<T>();
        p.passengerMask = rt::Layers::mask({"Player"});
        p.localWaypoints = std::move(offsets);
        p.speed = speed;
        p.waitTime = 0;
        return p;
    }

    /// A mover on "Player", its feet at `feet`, pulled down every frame.
    Controller2D& rider(rt::Vec2 feet, rt::Vec2 size = {0.8f, 1.0f}) {
        Controller2D& c = level.mover(feet, size);
        c.entity().setLayer(rt::Layers::index("Player"));
        c.entity().add<Sinking>();
        return c;
    }

    static rt::Vec2 at(const rt::Behaviour& b) { return b.entity().position().xy(); }

    TestLevel level;
    rt::NullAudioDevice* device = nullptr;
};
