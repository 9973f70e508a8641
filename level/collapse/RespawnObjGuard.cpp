#include "level/collapse/RespawnObjGuard.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/EntityCopy.h"

void RespawnObjGuard::start() {
    rt::Entity* copy = rt::copyEntity(entity(), false);
    if (!copy) return;
    copy->setLocalEulerAngles({0, 0, 0});
    _cloneOwner = copy->ref();
}

void RespawnObjGuard::IOnRespawn() {
    rt::Entity* copy = _cloneOwner.get();
    if (!copy) return;
    _cloneOwner = {};
    copy->setActive(true);
    world().destroy(entity());
}

// A guarded object taken away for good (its level unloaded) takes its copy with it.
void RespawnObjGuard::onDestroy() {
    if (rt::Entity* copy = _cloneOwner.get()) world().destroy(*copy);
}
