/*
 * Switches the level music once, when an entity with an ISessionCharacter enters; isWorked then
 * turns later entries away.
 */
#include "session/ChangeGameMusic.h"

#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/ISessionCharacter.h"
#include "session/SoundManager.h"

void ChangeGameMusic::onTriggerEnter(rt::Collider& other) {
    if (isWorked || !other.entity().get<ISessionCharacter>()) return;
    SoundManager::PlayMusic(gameMusic, true);
    isWorked = true;
}
