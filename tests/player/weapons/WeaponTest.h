/*
 * Shared ground for the weapon tests: a fixture that steps a small world by whole frames, and a
 * damage receiver that records what hit it. The suite setup loads the layer names and registers
 * the behaviour types; each test then gets its own world with physics, a session and an object
 * pool. Tests place walls and enemies with the box helpers, make bullets from inline JSON, and
 * advance time with frames() or seconds().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/weapons/WeaponRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ICanTakeDamage.h"
#include "session/SessionRegistration.h"
#include "world/SpawnSystemHelper.h"

/// Anything that counts the blows it takes.
class DamageProbe final : public rt::Behaviour, public ICanTakeDamage {
public:
    int hits = 0;
    int total = 0;
    // The instigator of the latest hit only; null until the first one, or when a hit passes none.
    rt::Entity* lastInstigator = nullptr;
    void TakeDamage(int damage, rt::Vec2, rt::Entity* instigator, rt::Vec3) override {
        ++hits;
        total += damage;
        lastInstigator = instigator;
    }
};

/// A world with physics, the effect pool, a fresh in-memory store and a session whose layer masks
/// say what is ground and what is an enemy; stepped at 1/60 s.
class WeaponTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        std::string error;
        // The layer names must be loaded before any test runs: SetUp() builds its masks from them,
        // and box() looks its layer up by name.
        ASSERT_TRUE(rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
        rt::registerPhysicsBehaviours();
        registerSessionBehaviours();
        registerWeaponBehaviours();
    }

    void SetUp() override {
        rt::PrefsStore::close();
        // This value lives outside the world, so a gun chosen in one test would otherwise carry
        // over into the next.
        GlobalValue::currentGunTypeID = {};
        physics = &world.addSystem(std::make_unique<rt::Physics>(rt::Vec2{0, -9.81f}));
        session = &world.create("Session").add<GameManager>();
        session->groundLayer = rt::Layers::mask({"Ground"});
        session->enemyLayer = rt::Layers::mask({"Enemies"});
        pool = &world.create("Pool").add<SpawnSystemHelper>();
    }
    void TearDown() override { rt::PrefsStore::close(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames. Without the added half, a quotient
    // of 29.999 would be cut to 29.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    /// An inline template kept alive for the test.
    const rt::Template& makeTemplate(const std::string& name, const std::string& json) {
        // The list holds shared pointers, so the returned reference stays valid when the vector
        // grows with later templates.
        templates_.push_back(rt::Template::fromJson(name, rt::Json::parse(json)));
        return *templates_.back();
    }
    /// A pooled bullet template: a small trigger on the "Projectile" layer hitting `mask`.
    rt::TemplateRef bullet(const std::string& mask = R"(["Ground", "Enemies", "Projectile"])",
                           const std::string& extra = "", int copies = 8) {
        // The name takes the number of templates made so far, giving Bullet0, then Bullet1 if no
        // other was made between. `extra` is pasted right behind the mask inside the projectile
        // object, so it must start with a comma, as in `, "Speed": 20`.
        const rt::Template& t = makeTemplate("Bullet" + std::to_string(templates_.size()), R"({"name": "Bullet", "layer": "Projectile",
            "behaviours": [{"type": "SimpleProjectile", "Speed": 10, "LayerCollision": )" + mask + extra + R"(},
                           {"type": "CircleCollider2D", "radius": 0.05, "isTrigger": true}]})");
        pool->PreloadObject({&t}, copies);
        return {&t};
    }

    rt::Entity& box(const char* name, const char* layer, rt::Vec2 centre, rt::Vec2 size) {
        rt::Entity& e = world.create(name);
        e.setLayer(rt::Layers::index(layer));
        e.setPosition(centre);
        e.add<rt::BoxCollider2D>().size = size;
        // The size is set only after add() has returned, hence the refresh once it is known.
        e.get<rt::BoxCollider2D>()->refresh();
        return e;
    }
    rt::Entity& wall(rt::Vec2 centre, rt::Vec2 size = {0.1f, 4}) { return box("Wall", "Ground", centre, size); }
    DamageProbe& enemy(rt::Vec2 centre, rt::Vec2 size = {0.1f, 2}) {
        // The probe sits on the same entity as the collider, so one call places a target and hands
        // back its counters.
        return box("Enemy", "Enemies", centre, size).add<DamageProbe>();
    }

    rt::World world;
    rt::Physics* physics = nullptr;
    GameManager* session = nullptr;
    SpawnSystemHelper* pool = nullptr;

private:
    std::vector<std::shared_ptr<const rt::Template>> templates_;
};
