/*
 * Activates the entity whose position in the list matches effectType and deactivates the others,
 * skipping unset ones.
 */
#include "world/EffectChoose.h"

#include "runtime/core/Entity.h"

void EffectChoose::start() {
    const rt::EntityRef* variants[] = {&FX1, &FX2, &FX3};
    for (int i = 0; i < 3; ++i)
        if (rt::Entity* fx = variants[i]->get()) fx->setActive(i == static_cast<int>(effectType));
}
