#include "level/KillPlayerOnTouch.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/ICanTakeDamage.h"

void KillPlayerOnTouch::onTriggerEnter(rt::Collider& other) {
    rt::Entity& touched = other.entity();
    // The character always dies through the session, even here: put away without a death, it
    // would leave the level playing on with nobody in it.
    if (Player* player = touched.getInParent<Player>()) {
        if (player->isPlaying && GameManager::Instance) GameManager::Instance->GameOver(false);
        return;
    }
    if (killAnything || (killEnemies && touched.get<ICanTakeDamage>())) touched.setActive(false);
}
