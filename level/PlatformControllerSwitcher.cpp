/*
 * Toggles one platform's isStop at each hit and shows the state through an animator. The switch
 * keeps its own isStop and copies it to the platform, which it looks up afresh each time.
 */
#include "level/PlatformControllerSwitcher.h"

#include "level/PlatformControllerNEW.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "session/SoundManager.h"

void PlatformControllerSwitcher::awake() {
    PlatformControllerNEW* target = platform();
    if (!target) {
        rt::Log::error("\"" + entity().name() + "\": a platform switch needs targetControl, an entity with a "
                       "PlatformControllerNEW; it drives nothing");
        return;
    }
    // Makes the platform's delayed Play return early, so only a hit or a direct call releases it.
    target->isManualControl = true;
    target->isStop = isStop;
    showState();
}

// Without a platform the hit still flips the state, the animation and the sound.
void PlatformControllerSwitcher::TakeDamage(int, rt::Vec2, rt::Entity*, rt::Vec3) {
    isStop = !isStop;
    if (PlatformControllerNEW* target = platform()) target->isStop = isStop;
    showState();
    SoundManager::PlaySfx(sound);
}

PlatformControllerNEW* PlatformControllerSwitcher::platform() const {
    rt::Entity* target = targetControl.get();
    return target ? target->get<PlatformControllerNEW>() : nullptr;
}

void PlatformControllerSwitcher::showState() {
    rt::Entity* holder = anim ? anim.get() : &entity();
    if (auto* animator = holder->get<rt::Animator>()) animator->setBool("open", !isStop);
}
