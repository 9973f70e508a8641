/*
 * Passes pointer enter and exit on to an animator's bool; without an animator nothing happens.
 */
#include "menus/navigation/BtnPressFX.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"

void BtnPressFX::hold(bool holding) {
    rt::Entity* e = btnAnim.get();
    if (auto* anim = e ? e->get<rt::Animator>() : nullptr) anim->setBool("holding", holding);
}

