/*
 * Makes the monster's rigid body dynamic when the player enters, so that it can fall; the trigger
 * stays, and a later entry plays the sound again.
 */
#include "enemies/strange/DetectMonsterFalling.h"

#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/SoundManager.h"

void DetectMonsterFalling::onTriggerEnter(rt::Collider& other) {
    if (!other.entity().compareTag("Player")) return;
    SoundManager::PlaySfx(soundShowUp);
    if (auto* body = monsterIV ? monsterIV->get<rt::Rigidbody2D>() : nullptr) body->setBodyType(rt::RigidbodyType2D::Dynamic);
}
