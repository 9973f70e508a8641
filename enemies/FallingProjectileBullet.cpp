/*
 * Takes one row of shells through hanging and dropping. Init has to come before activation,
 * because onEnable reads the count, delay and spacing when it spawns the shells. From then on
 * update waits for the due time and calls Action, which sets the shells moving.
 */
#include "enemies/FallingProjectileBullet.h"

#include <algorithm>

#include "enemies/FallingProjectileBulletBullet.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/core/Time.h"
#include "world/SpawnSystemHelper.h"

void FallingProjectileBullet::Init(int count, float hangSeconds, float fallSpeed, float spacing) {
    numberBullet = count;
    delay = hangSeconds;
    speed = fallSpeed;
    space = spacing;
}

// Enough shells for two rows at once.
void FallingProjectileBullet::preloadSpawns(SpawnSystemHelper& pool) const {
    pool.PreloadIfMissing(bullet, 2 * std::max(numberBullet, 1));
}

// Each activation hangs a new row centred on where the row was placed.
void FallingProjectileBullet::onEnable() {
    // The entity itself becomes the left end: 4 shells 1.5 apart shift it by -2.25, and they hang
    // at 0, 1.5, 3 and 4.5 from there.
    entity().translate({-space * static_cast<float>(numberBullet - 1) / 2, 0, 0});
    const rt::Vec3 start = entity().position();
    // A reused row must not keep references to the shells of its last activation.
    bullets.clear();
    for (int i = 0; i < numberBullet; ++i)
        if (rt::Entity* shell = SpawnSystemHelper::Spawn(world(), bullet, start + rt::Vec3{space * static_cast<float>(i), 0, 0}))
            bullets.push_back(shell);
    dropsAt_ = time().time + delay;
}

void FallingProjectileBullet::update() {
    if (dropsAt_ < 0 || time().time < dropsAt_) return;
    // Cleared before the drop, so a row falls once per activation.
    dropsAt_ = -1;
    Action();
}

void FallingProjectileBullet::Action() {
    for (const rt::EntityRef& ref : bullets)
        if (ref)
            if (auto* shell = ref->get<FallingProjectileBulletBullet>()) shell->Action({0, -1}, speed, &entity());
}
