#pragma once
// The strange enemies as the shipped templates make them, in the small level scene of the enemy
// tests, with a camera that records whether it is held.
#include "session/ISessionCamera.h"
#include "tests/enemies/EnemyFixture.h"

/// Stands in for the level camera: remembers whether the session holds it.
class HeldCamera final : public rt::Behaviour, public ISessionCamera {
public:
    bool held = false;
    void setPauseCamera(bool paused) override { held = paused; }
    void MoveCameraToPlayerPos() override {}
};

class StrangeFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        camera = &world.create("Camera").add<HeldCamera>();
    }
    /// The behaviour T of a shipped template placed at `at` (on its child `path` when given).
    template <class T> T& spawn(const char* resourcePath, rt::Vec2 at, const rt::Json& set = rt::Json::object(),
                                const char* path = nullptr) {
        return component<T>(&place(resourcePath, at, set), path);
    }

    HeldCamera* camera = nullptr;
};
