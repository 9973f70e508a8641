/*
 * One contact runs a full cycle: crack, wait, vanish, wait, restore. `isWorking` is held from the
 * contact until GoBack, so a second contact cannot start an overlapping Routine. The entity itself
 * is not deactivated; its renderer and collider are switched off instead.
 */
#include "level/collapse/DestroyPlatform.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledEffects = 2;
}  // namespace

void DestroyPlatform::start() {
    spriteRen = entity().get<rt::SpriteRenderer>();
    if (spriteRen) oriSprite = spriteRen->sprite;
    col = entity().get<rt::Collider>();
    if (!destroyFX) rt::Log::error("\"" + entity().name() + "\": a DestroyPlatform needs its destroyFX; it vanishes without one");
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef& fx : {destroyFX, smokeFX})
            if (fx) pool->PreloadIfMissing(fx, kPooledEffects);
}

void DestroyPlatform::StandOnEvent(rt::Entity* /*instigator*/) {
    if (isWorking) return;
    isWorking = true;
    startRoutine(crumble());
}

rt::Routine DestroyPlatform::crumble() {
    SoundManager::PlaySfx(contactSound);
    if (spriteRen && crackedImage) spriteRen->sprite = crackedImage;
    // Read before the wait, so both effects appear where the platform was when stood on, even if
    // it moves meanwhile.
    const rt::Vec2 here = entity().position().xy();
    SpawnSystemHelper* pool = SpawnSystemHelper::instance;
    if (pool && smokeFX) pool->GetNextObject(smokeFX, here);
    // With the defaults the platform is back 5 seconds after the contact: 2 cracked, then 3 gone.
    co_await rt::seconds(timeLive);
    if (pool && destroyFX) pool->GetNextObject(destroyFX, here);
    if (spriteRen) spriteRen->setEnabled(false);
    if (col) col->setEnabled(false);
    invoke("GoBack", goBackIn);
}

void DestroyPlatform::GoBack() {
    if (spriteRen) {
        spriteRen->sprite = oriSprite;
        spriteRen->setEnabled(true);
    }
    if (col) col->setEnabled(true);
    isWorking = false;
}
