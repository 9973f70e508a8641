/*
 * Adds `speed` times the frame time to the entity's z angle each frame and writes x and y back as
 * read.
 */
#include "level/rotating/AutoRotate.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

void AutoRotate::update() {
    rt::Vec3 e = entity().eulerAngles();
    e.z += speed * time().deltaTime;
    entity().setEulerAngles(e);
}
