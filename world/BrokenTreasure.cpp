/*
 * Both kinds of hit end in DestroyAndGivePlayerProp, which acts on the first call only. It drops
 * the items, stops colliding and plays the sound, then either changes its sprite or leaves an
 * effect and destroys itself.
 */
#include "world/BrokenTreasure.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/SoundManager.h"
#include "world/EnemySpawnItem.h"

void BrokenTreasure::BoxHit() { DestroyAndGivePlayerProp(); }

void BrokenTreasure::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    DestroyAndGivePlayerProp();
}

void BrokenTreasure::DestroyAndGivePlayerProp() {
    if (isWorked) return;
    // A ChangeSprite chest stays in the world after breaking, so this flag is what keeps later
    // hits from dropping items again.
    isWorked = true;
    if (auto* items = entity().get<EnemySpawnItem>()) items->SpawnItem();
    if (auto* collider = entity().get<rt::Collider>()) collider->setEnabled(false);
    SoundManager::PlaySfx(sound, volume);
    if (blockTyle == BlockTyle::ChangeSprite) {
        if (auto* look = entity().get<rt::SpriteRenderer>()) look->sprite = changeSprite;
        return;
    }
    if (destroyFX) rt::instantiateOrLog(world(), *destroyFX, nullptr, entity().position());
    world().destroy(entity());
}
