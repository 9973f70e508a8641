/*
 * Waits until its CheckTargetHelper reports the character, then follows it along x and drops bombs
 * at a fixed interval until its health runs out. allowMoving switches between the two phases and
 * is not reset here. Spotting the character also pauses the camera through holdCamera, and both
 * death and onDestroy release it.
 */
#include "enemies/flying/HelicopterController.h"

#include <cmath>

#include "enemies/CheckTargetHelper.h"
#include "player/weapons/Grenade.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kBombDamage = 100;
constexpr float kBombRadius = 0.75f;  // units
constexpr float kNoGroundLevel = -1;  // the bomb collides wherever it is
constexpr float kCloseEnough = 0.1f;  // units from the character's x where it stops following
}  // namespace

void HelicopterController::awake() {
    checkTargetHelper = entity().get<CheckTargetHelper>();
    // Bombs are preloaded here, before the first drop needs one.
    Grenade::Preload(bomb);
}

void HelicopterController::preloadSpawns(SpawnSystemHelper& pool) const { pool.PreloadIfMissing(bomb, Grenade::pooledCopies); }

void HelicopterController::update() {
    const rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!character) return;
    if (!allowMoving) {
        lookForCharacter(*character);
        // The frame that spots the character ends here too, so following and bombing begin with
        // the next update.
        return;
    }
    follow(*character);
    if (time().time > lastDropTime + dropRate) dropBomb();
}

void HelicopterController::lookForCharacter(const rt::Entity& character) {
    // Without a helper on the entity nothing here can set allowMoving, so the helicopter stays
    // where it is.
    if (!checkTargetHelper) return;
    const int direction = entity().position().x <= character.position().x ? -1 : 1;
    if (!checkTargetHelper->CheckTarget(direction)) return;
    allowMoving = true;
    holdCamera(true);
}

void HelicopterController::follow(const rt::Entity& character) {
    const float dx = character.position().x - entity().position().x;
    // The dead band keeps it from swapping direction every frame above the character: at 0.05
    // units away it rests instead of stepping past and back.
    if (std::fabs(dx) > kCloseEnough) entity().translate({(dx > 0 ? speed : -speed) * time().deltaTime, 0, 0});
}

void HelicopterController::dropBomb() {
    // The timer restarts even when no bomb is set or the spawn fails, so the next try comes a full
    // dropRate later.
    lastDropTime = time().time;
    if (!bomb) return;
    rt::Entity* b = Grenade::Spawn(world(), bomb, entity().position());
    if (Grenade* g = b ? b->get<Grenade>() : nullptr) g->Init(kBombDamage, kBombRadius, false, true, kNoGroundLevel);
}

void HelicopterController::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    // A further hit after the fatal one stops here, so the explosion and its sound play once.
    if (entity().destroyed()) return;
    health -= damage;
    // Exactly 0 is fatal: with 40 health left, a hit of 40 destroys it, while a hit of 39 leaves
    // it flying with 1.
    if (health > 0) return;
    if (explosionFX) rt::instantiateOrLog(world(), *explosionFX, nullptr, entity().position());
    holdCamera(false);
    SoundManager::PlaySfx(soundDestroy);
    world().destroy(entity());
}

// Gone by any means, it gives the camera back: a level must never stay frozen on an empty sky.
void HelicopterController::onDestroy() { holdCamera(false); }

void HelicopterController::holdCamera(bool hold) {
    // Acts only on a change, so the release in onDestroy after the one in TakeDamage does nothing,
    // and a helicopter that never held the camera does not undo a pause made elsewhere.
    if (hold == holdsCamera_) return;
    holdsCamera_ = hold;
    if (GameManager::Instance) GameManager::Instance->PauseCamera(hold);
}
