#pragma once
// Small pieces the strange enemies share: where the character is, their floating bar, and the
// yaw turn of the ones that face by rotation.
#include "enemies/Enemy.h"
#include "enemies/Facing.h"
#include "enemies/HealthBarEnemyNew.h"
#include "runtime/core/Entity.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "session/GameManager.h"

namespace strange {

/// The level's character, or null when there is none.
inline rt::Entity* character() { return GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr; }

/// The floating bar of `owner`, made as every enemy's is.
inline rt::EntityRef makeBar(rt::Entity& owner, rt::Vec2 offset) { return Enemy::makeHealthBar(owner, offset); }

/// Shows `fraction` on the bar while it is there.
inline void showHealth(const rt::EntityRef& bar, float fraction) {
    if (auto* b = bar ? bar->get<HealthBarEnemyNew>() : nullptr) b->UpdateValue(fraction);
}

/// Turns round about the vertical axis: 180 when it faced right, 0 when it faced left.
inline void flip(rt::Entity& e) {
    rt::Vec3 euler = e.eulerAngles();
    euler.y = facesRight(e) ? 180.0f : 0.0f;
    e.setEulerAngles(euler);
}

/// Turns to face the character, unless it stands nearly straight above or below.
inline void faceCharacter(rt::Entity& e) {
    constexpr float kDeadZone = 0.1f;  // units
    const rt::Entity* hero = character();
    if (!hero) return;
    const float dx = e.position().x - hero->position().x;
    if (std::fabs(dx) <= kDeadZone) return;
    if ((facesRight(e) && dx > 0) || (!facesRight(e) && dx < 0)) flip(e);
}

}  // namespace strange
