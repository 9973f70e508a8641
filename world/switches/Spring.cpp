/*
 * Launches the level's character when the stand-on call came from it; Push itself doesn't check
 * who stands there, so a direct call throws the character from anywhere.
 */
#include "world/switches/Spring.h"

#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "session/SoundManager.h"
#include "world/switches/SwitchHelpers.h"

void Spring::StandOnEvent(rt::Entity* instigator) {
    if (playerOf(instigator)) Push();
}

void Spring::Push() {
    Player* player = levelPlayer();
    if (!player) return;
    player->SetForce({player->velocity.x, pushUp}, true);
    if (rt::Animator* animator = animatorOf(anim, entity())) animator->setTrigger("push");
    SoundManager::PlaySfx(soundEffect, soundEffectVolume);
}
