/*
 * Throws normal or power darts in two stages: Fire() checks and pays for the throw at once, then
 * the throwDarts() routine launches the darts after fireDelay. Both kinds share nextFire, so
 * either one delays the other, while each draws on its own saved stock.
 */
#include "player/weapons/RangeAttack.h"

#include "player/weapons/BulletLauncher.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/DefaultValue.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ISessionHUD.h"
#include "session/SoundManager.h"

namespace {
constexpr float kFanStep = 0.1f;  // change of a dart's direction y per dart of a fan
}

void RangeAttack::start() { extraDamage = static_cast<int>(GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::dart)); }

bool RangeAttack::Fire(bool power) {
    const float now = time().time;
    if (power) {
        if (GlobalValue::powerBullet() <= 0 || now <= nextFire) return false;
        nextFire = now + fireRate;
        GlobalValue::powerBullet(GlobalValue::powerBullet() - 1);
    } else {
        // With defaultBulletMax set, normal darts are neither checked nor counted down.
        const bool limited = !(DefaultValue::Instance && DefaultValue::Instance->defaultBulletMax);
        const bool hideGUI = GameManager::Instance && GameManager::Instance->hideGUI;
        // Tested before the fire rate, so the HUD is told of an empty stock even during the wait
        // between throws.
        if (limited && GlobalValue::Bullets() <= 0 && !hideGUI) {
            if (auto* hud = world().findObjectOfType<ISessionHUD>()) hud->DartsEmpty();
            return false;
        }
        if (now <= nextFire) return false;
        nextFire = now + fireRate;
        if (limited) GlobalValue::Bullets(GlobalValue::Bullets() - 1);
    }
    startRoutine(throwDarts(power));
    return true;
}

rt::Routine RangeAttack::throwDarts(bool power) {
    co_await rt::seconds(fireDelay);
    // Facing and position are read after the delay, so a turn made during it changes where the
    // darts go.
    bool right = entity().localScale().x > 0;
    if (inverseDirection) right = !right;
    rt::Vec2 direction{right ? 1.f : -1.f, 0};
    const rt::Entity* from = FirePoint ? FirePoint.get() : &entity();
    const rt::Vec3 start(from->position().xy(), 0);
    const int count = power ? speadBullet : normalSpeadBullet;
    const rt::TemplateRef& dart = power ? ProjectilePower : Projectile;
    const int damage = extraDamage + (power ? powerDamage : normalDamage);
    // direction carries over between darts: the changes +0.1, -0.2, +0.3 and -0.4 add up to the
    // alternating offsets. x stays at 1 or -1, so the outer directions are slightly longer than 1.
    for (int i = 0; i < count; ++i) {
        // Cumulative: y offsets 0, +0.1, -0.1, +0.2, -0.2 for five darts.
        if (i > 0) direction.y += (i % 2 == 1 ? kFanStep : -kFanStep) * static_cast<float>(i);
        launchBullet(dart, start, {&entity(), direction, power, power && useTrack, damage, bulletSpeed});
    }
    SoundManager::PlaySfx(soundAttack);
}
