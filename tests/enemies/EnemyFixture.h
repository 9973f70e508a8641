#pragma once
// Enemies as the shipped templates make them, in a small level scene: ground, the session playing,
// the effect pool and a sound manager on the null device, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "enemies/Enemy.h"
#include "player/Player.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/ICanTakeDamage.h"
#include "session/SoundManager.h"
#include "tests/level-data/LevelScene.h"
#include "world/SpawnSystemHelper.h"

/// The behaviour T of `entity`, or of the child at `path`; throws (failing the test) when missing.
template <class T> T& component(const rt::Entity* entity, const char* path = nullptr) {
    const rt::Entity* e = entity && path ? entity->findChild(path) : entity;
    T* found = e ? e->get<T>() : nullptr;
    if (!found) throw std::runtime_error(std::string("missing behaviour on ") + (path ? path : "an entity"));
    return *found;
}

/// The entity, which must be there.
inline rt::Entity& there(rt::Entity* e) {
    if (!e) throw std::runtime_error("missing entity");
    return *e;
}

/// Stands in for what enemy shots hit: counts the blows on a box of the "Player" layer.
class Target final : public rt::Behaviour, public ICanTakeDamage {
public:
    int hits = 0;
    int last = 0;
    void TakeDamage(int damage, rt::Vec2, rt::Entity*, rt::Vec3) override {
        ++hits;
        last = damage;
    }
};

class EnemyFixture : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
        device = static_cast<rt::NullAudioDevice*>(&audio->device());
        world.addSystem(std::move(audio));
        world.create("Sound").add<SoundManager>();
        session->State = GameState::Playing;
        pool = &world.create("Pool").add<SpawnSystemHelper>();
        ground({0, -0.5f}, {40, 1});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    /// A shipped template placed at `at`; `set` overrides fields as a map object would.
    rt::Entity& place(const char* resourcePath, rt::Vec2 at, const rt::Json& set = rt::Json::object()) {
        std::string error;
        const rt::Template* shipped = rt::Template::find(resourcePath, &error);
        EXPECT_NE(shipped, nullptr) << error;
        rt::Json use = {{"template", resourcePath}, {"position", {at.x, at.y, 0}}, {"set", set}};
        templates_.push_back(rt::Template::fromJson(std::string(resourcePath) + " placed", use));
        const rt::InstantiateResult r = rt::instantiate(world, *templates_.back());
        EXPECT_TRUE(r) << r.error;
        return there(r.root);
    }
    Enemy& grunt(rt::Vec2 at = {0, 0}, const rt::Json& set = rt::Json::object()) {
        return component<Enemy>(&place("Enemies/Grunt", at, set));
    }
    /// The real character, playing, with its feet at `feet`.
    Player& character(rt::Vec2 feet) {
        Player& p = component<Player>(&place("Player/Player", feet));
        session->StartGame();
        frames(1);
        return p;
    }
    rt::Entity& ground(rt::Vec2 center, rt::Vec2 size) {
        rt::Entity& e = world.create("Ground");
        e.setLayer(rt::Layers::index("Ground"));
        e.setPosition(center);
        auto& box = e.add<rt::BoxCollider2D>();
        box.size = size;
        box.refresh();
        return e;
    }
    /// A Target box centred at `at`, 0.7 by 1.4 (the character's size) unless given.
    Target& target(rt::Vec2 at, rt::Vec2 size = {0.7f, 1.4f}) {
        rt::Entity& e = world.create("Target");
        e.setLayer(rt::Layers::index("Player"));
        e.setPosition(at);
        auto& box = e.add<rt::BoxCollider2D>();
        box.size = size;
        box.refresh();
        auto& body = e.add<rt::Rigidbody2D>();
        body.bodyType = rt::RigidbodyType2D::Kinematic;
        body.applySettings();
        return e.add<Target>();
    }
    /// How often a clip was played as a one-shot.
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& r : device->records())
            if (r.kind == rt::AudioRecord::Kind::OneShot && r.clip == clip) ++n;
        return n;
    }

    rt::NullAudioDevice* device = nullptr;
    SpawnSystemHelper* pool = nullptr;

private:
    std::vector<std::shared_ptr<const rt::Template>> templates_;
};
