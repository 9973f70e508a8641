#include "world/KeyItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

void KeyItem::onTriggerEnter(rt::Collider& other) {
    GameManager* session = GameManager::Instance;
    if (!session || &other.entity() != session->playerEntity() || entity().destroyed()) return;
    if (effect) rt::instantiateOrLog(world(), *effect, nullptr, entity().position());
    SoundManager::PlaySfx(sound);
    session->isHasKey(true);
    world().destroy(entity());
}
