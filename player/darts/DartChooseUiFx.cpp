/*
 * Runs one dart flight from activation to deactivation. onEnable starts it, Hit sets the due time
 * goesAt_, update deactivates the entity when that time comes, and onDisable reports to
 * DartButtonManager however the flight ended.
 */
#include "player/darts/DartChooseUiFx.h"

#include "player/camera/CameraPlay.h"
#include "player/darts/DartButtonManager.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

namespace {
constexpr float kVolume = 0.6f;
constexpr float kShakeSeconds = 0.1f, kShakeSpeed = 60, kShakeSize = 1;
}  // namespace

void DartChooseUiFx::onEnable() {
    goesAt_ = -1;
    if (rt::Entity* spark = hitFX.get()) spark->setActive(false);
    SoundManager::PlaySfx(startSound, kVolume);
}

void DartChooseUiFx::Hit() {
    SoundManager::PlaySfx(hitSound, kVolume);
    if (rt::Entity* spark = hitFX.get()) {
        spark->setActive(false);  // shown anew: its animation starts over
        spark->setActive(true);
    }
    CameraPlay::EarthQuakeShake(kShakeSeconds, kShakeSpeed, kShakeSize);
    goesAt_ = time().time + callFunctionDelay;
}

void DartChooseUiFx::update() {
    // -1 means no hit yet; after a hit at 10 s with a delay of 0.15, the dart goes in the first
    // update at or after 10.15 s.
    if (goesAt_ >= 0 && time().time >= goesAt_) entity().setActive(false);
}

void DartChooseUiFx::onDisable() {
    goesAt_ = -1;
    if (DartButtonManager::Instance) DartButtonManager::Instance->CallButtonAction();
}
