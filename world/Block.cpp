/*
 * Turns a bump or any damage into one hit, run as a routine: it releases a treasure, knocks away
 * what stands on the block, triggers the animation and uses the block up when no hits are left.
 * isWaitNextHit stays set until the next frame, so further calls in the same frame are dropped.
 * Until start has set the count, currentHitLeft is 0 and hits are ignored.
 */
#include "world/Block.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/SoundManager.h"

namespace {

constexpr int kKnockDamage = 10000;  // whatever stands on a bumped block is finished

}  // namespace

void Block::start() {
    anim = entity().get<rt::Animator>();
    spriteRenderer = entity().get<rt::SpriteRenderer>();
    currentHitLeft = maxHit < 2 ? 1 : maxHit;
    enemies_ = rt::Layers::mask({"Enemies"});
}

void Block::BoxHit() {
    // The count check matters for a used-up rocky block, which stays in the world and can still be
    // hit.
    if (isWaitNextHit || currentHitLeft <= 0) return;
    startRoutine(hit());
}

void Block::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) { BoxHit(); }

rt::Routine Block::hit() {
    isWaitNextHit = true;
    const bool released = releaseTreasure();
    knockEnemiesAway();
    if (anim) anim->setTrigger("hit");
    // With maxHit 3 the count goes 3, 2, 1, 0, so the third hit uses the block up.
    if (--currentHitLeft <= 0) useUp(released);
    co_await rt::nextFrame();
    isWaitNextHit = false;
}

// Returns false when the list is empty, the chosen entry is unset or the treasure could not be
// made; a breaking block then plays soundDestroy, as no spawn sound was heard.
bool Block::releaseTreasure() {
    if (Treasure.empty()) return false;
    const rt::TemplateRef& chosen = Treasure[static_cast<size_t>(random().range(0, static_cast<int>(Treasure.size())))];
    if (!chosen || !rt::instantiateOrLog(world(), *chosen, nullptr, rt::Vec3(spawnPosition()))) return false;
    SoundManager::PlaySfx(soundSpawn, soundSpawnVolume);
    return true;
}

void Block::knockEnemiesAway() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    physics->overlapCircleAll(spawnPosition(), sizeDetectEnemies, enemies_, standing_);
    for (rt::Collider* collider : standing_) {
        rt::Entity& standing = collider->entity();
        // A Block can take damage as well, so one caught in the circle is skipped; otherwise the
        // knock would count as a hit on it.
        if (standing.get<Block>()) continue;
        if (auto* target = standing.get<ICanTakeDamage>()) target->TakeDamage(kKnockDamage, {0, pushEnemyUp}, &entity(), {});
    }
    // The colliders may be gone by the next hit, so no pointer is kept; clear leaves the vector's
    // capacity for reuse.
    standing_.clear();
}

void Block::useUp(bool releasedTreasure) {
    if (blockTyle == BlockTyle::Rocky) {
        // The plain brick is its last look: the animator would paint its own clip over it.
        if (anim) anim->setEnabled(false);
        if (spriteRenderer) spriteRenderer->sprite = imageBlockStatic;
        return;
    }
    if (!releasedTreasure) SoundManager::PlaySfx(soundDestroy, soundDestroyVolume);
    if (DestroyEffect) rt::instantiateOrLog(world(), *DestroyEffect, nullptr, entity().position());
    world().destroy(entity());
}

rt::Vec2 Block::spawnPosition() const {
    const rt::Entity* point = spawnPoint.get();
    return (point ? point : &entity())->position().xy();
}
