#include "enemies/FallingProjectileBullet.h"

#include "enemies/FallingProjectileBulletBullet.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"

void FallingProjectileBullet::Init(int count, float hangSeconds, float fallSpeed, float spacing) {
    numberBullet = count;
    delay = hangSeconds;
    speed = fallSpeed;
    space = spacing;
}

// The row is centred on where it was made; made at start, so an Init just after it counts.
void FallingProjectileBullet::start() {
    entity().translate({-space * static_cast<float>(numberBullet - 1) / 2, 0, 0});
    const rt::Vec3 start = entity().position();
    if (bullet)
        for (int i = 0; i < numberBullet; ++i)
            if (rt::Entity* shell = rt::instantiateOrLog(world(), *bullet, nullptr, start + rt::Vec3{space * static_cast<float>(i), 0, 0}))
                bullets.push_back(shell);
    invoke("Action", delay);
}

void FallingProjectileBullet::Action() {
    for (const rt::EntityRef& ref : bullets)
        if (ref)
            if (auto* shell = ref->get<FallingProjectileBulletBullet>()) shell->Action({0, -1}, speed, &entity());
}
