/*
 * Glides an entity along x from the moment it wakes, on a timer that destroys it, while a hit
 * returns it to its start position, makes its drop and deactivates it.
 */
#include "enemies/strange/FireEvil.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/EnemySpawnItem.h"

void FireEvil::onEnable() {
    if (GameManager::sessionPlaying() && GameManager::Instance->soundManager()) SoundManager::PlaySfx(showUpSound);
}

void FireEvil::awake() {
    old_position = entity().position();
    world().destroy(entity(), timeLive);
}

// Only the x part of the facing counts: turned 180 degrees about y, right().x is -1 and the
// default speed gives -5 units/s.
void FireEvil::update() { entity().translate({speed * time().deltaTime * entity().right().x, 0, 0}); }

// Put away once: a second blow in the same frame finds it gone.
void FireEvil::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!entity().activeSelf()) return;
    // Done before SpawnItem, so the entity is already back at its start when the drop is made.
    entity().setPosition(old_position);
    SoundManager::PlaySfx(deadSound);
    if (auto* drop = entity().get<EnemySpawnItem>()) drop->SpawnItem();
    entity().setActive(false);
}
