#include "world/ItemType.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kLaunchGrace = 0.1f;  // game seconds before a launched item may count as falling
constexpr float kZeroForce = 1e-10f;  // squared length below which a push is no push

/// The box around a collider's shapes in its entity's own units, whatever the physics last synced.
class LocalBox final : public rt::ShapeSink {
public:
    void polygon(const rt::Vec2* points, int count) override {
        for (int i = 0; i < count; ++i) add(points[i]);
    }
    void circle(rt::Vec2 center, float radius) override {
        add(center - rt::Vec2{radius, radius});
        add(center + rt::Vec2{radius, radius});
    }
    void edge(rt::Vec2 a, rt::Vec2 b) override {
        add(a);
        add(b);
    }

    bool empty = true;
    rt::Bounds2D box;

private:
    void add(rt::Vec2 p) {
        if (empty) box = {p, p};
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        empty = false;
    }
};

}  // namespace

void ItemType::Init(bool useGravity, rt::Vec2 pushForce) {
    gravity = useGravity;
    if (pushForce.sqrLength() >= kZeroForce) forceSpawn = pushForce;
}

void ItemType::awake() {
    col = entity().get<rt::Collider>();
    if (!col) col = &entity().add<rt::BoxCollider2D>();
}

// Started here rather than when created, so that Init can choose between lying and falling.
void ItemType::start() { startRoutine(spawn()); }

rt::Routine ItemType::spawn() {
    if (!gravity) {
        col->setTrigger(true);
        allowCollect = true;
        co_return;
    }
    launch();
    co_await rt::seconds(kLaunchGrace);
    while (rig->velocity().y > 0) co_await rt::nextFrame();
    allowCollect = true;
    co_await rt::seconds(timeLiveAfterSpawned);
    world().destroy(entity());
}

void ItemType::launch() {
    rig = entity().get<rt::Rigidbody2D>();
    if (!rig) rig = &entity().add<rt::Rigidbody2D>();
    rig->freezeRotation = true;
    rig->applySettings();
    col->setTrigger(false);
    addPickupTrigger();
    const float spread = std::fabs(forceSpawn.x);
    rig->setVelocity({random().range(-spread, spread), forceSpawn.y});
}

// The character collects through triggers only: a solid item that lands carries a trigger twin
// over the same box.
void ItemType::addPickupTrigger() {
    LocalBox shape;
    col->buildShapes(rt::Affine{}, shape);
    auto& pickup = entity().add<rt::BoxCollider2D>();
    pickup.isTrigger = true;
    if (!shape.empty) {
        pickup.offset = shape.box.center();
        pickup.size = shape.box.size();
    }
    pickup.refresh();
}

void ItemType::Collect() {
    if (!allowCollect || isCollected) return;
    isCollected = true;
    give();
    SoundManager::PlaySfx(sound, soundVol);
    if (effect && SpawnSystemHelper::instance)
        SpawnSystemHelper::instance->GetNextObject(effect, entity().position().xy(), true);
    world().destroy(entity());
}

void ItemType::give() {
    switch (itemType) {
    case Type::coin:
        GlobalValue::SavedCoins(GlobalValue::SavedCoins() + amount);
        break;
    case Type::dart:
        if (GameManager::Instance) GameManager::Instance->AddBullet(amount);
        break;
    case Type::hearth:
        // By name: the character's code builds on this folder, not the other way round.
        if (GameManager::Instance)
            if (rt::Entity* character = GameManager::Instance->playerEntity()) character->sendMessage("GiveHealth", amount);
        break;
    }
}
