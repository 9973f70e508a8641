#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class LineRenderer;
}
class CheckTargetHelper;

/// A spider on a thread: it drops to a low point and climbs back, for good, from the start or
/// from the moment it first sees the character.
class EnemySpider final : public rt::Behaviour, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;
    enum class AttackType { Auto, DetectPlayer };

    // Configured.
    AttackType attackType = AttackType::Auto;
    float speedDown = 5;                 ///< fraction of the thread per second going down
    float speedUp = 2;                   ///< ... and climbing
    float waitAtBottom = 1;              ///< seconds
    float waitAtTop = 0.5f;              ///< seconds
    float health = 50;
    rt::Vec2 healthBarOffset{0, 1.5f};
    rt::Vec2 localUpPoint{0, 0};         ///< top of the thread, from the start position
    rt::Vec2 localDownPoint{0, -3};      ///< bottom of the thread, from the start position
    Clip soundAttack = nullptr;
    Clip soundHit = nullptr;
    Clip soundDie = nullptr;
    rt::EntityRef lineRen;               ///< the thread's line; this entity's when not set

    // Run-time state.
    float currentHealth = 0;
    rt::EntityRef healthBar;
    rt::Vec2 upPoint;                    ///< absolute
    rt::Vec2 downPoint;                  ///< absolute
    bool isMoving = false;
    bool isDead = false;

    void awake() override;
    /// A spider enabled again starts from the top.
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    rt::Routine MovingCo();
    rt::Routine slide(rt::Vec2 from, rt::Vec2 to, float speed);
    void die();
    rt::LineRenderer* thread() const;

    CheckTargetHelper* checkTargetHelper = nullptr;
};

template <> struct rt::EnumNames<EnemySpider::AttackType> {
    static constexpr std::array names{"Auto", "DetectPlayer"};
};
