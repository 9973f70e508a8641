/*
 * Puts the loop clip on a source the entity already has and starts it, or does nothing without
 * one.
 */
#include "session/Sound3DObject.h"

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"

void Sound3DObject::start() {
    ascr = entity().get<rt::AudioSource>();
    if (!ascr) return;
    ascr->clip = loop3DSound;
    ascr->play();
}
