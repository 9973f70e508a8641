/*
 * Plays out the end of a one-hit target, reading its position and angles before destroying it.
 */
#include "enemies/flying/OneHitTarget.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/SoundManager.h"

void breakOneHitTarget(rt::Entity& target, rt::TemplateRef effect, bool keepTurn, const rt::AudioClip* sound, float volume) {
    // Another hit on a target already destroyed must not drop its items twice.
    if (target.destroyed()) return;
    if (effect)
        if (rt::Entity* e = rt::instantiateOrLog(target.world(), *effect, nullptr, target.position()); e && keepTurn)
            e->setEulerAngles(target.eulerAngles());
    SoundManager::PlaySfx(sound, volume);
    target.sendMessage("SpawnItem");
    target.world().destroy(target);
}
