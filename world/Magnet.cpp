#include "world/Magnet.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/ISessionCharacter.h"
#include "world/Star.h"

Magnet* Magnet::Instance = nullptr;

void Magnet::awake() {
    Instance = this;
    showIcon(false);
}

// It carries its own body, so what it touches is told to it rather than to the character. The
// character is looked up here, not asked of the session, which may not have found it yet.
void Magnet::start() {
    auto* character = dynamic_cast<rt::Behaviour*>(world().findObjectOfType<ISessionCharacter>());
    if (!character) return;
    entity().setParent(&character->entity(), false);
    entity().setLocalPosition({});
}

void Magnet::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Magnet::ActiveMagnet(float timeUse) {
    stopAllRoutines();
    startRoutine(work(timeUse));
}

rt::Routine Magnet::work(float timeUse) {
    showIcon(true);
    isWorking = true;
    co_await rt::seconds(timeUse);
    isWorking = false;
    showIcon(false);
}

void Magnet::onTriggerStay(rt::Collider& other) {
    if (!isWorking || !other.entity().compareTag("Coin")) return;
    Star::attach(other.entity());
}

void Magnet::showIcon(bool shown) const {
    if (rt::Entity* e = icon.get()) e->setActive(shown);
}
