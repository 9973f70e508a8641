#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class LineRenderer;
class Rigidbody2D;
class SpringJoint2D;
}

/// A monster hanging from a spring with a visible line, held still until a DetectMonsterFalling
/// lets it drop and swing. Any hit kills it.
class MonsterIV final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    const rt::AudioClip* soundDead = nullptr;
    rt::TemplateRef deadFx;          ///< pooled
    int scoreRewarded = 200;
    rt::EntityRef linePoint;         ///< what the line hangs from

    // Run-time state.
    bool isDead = false;

    void awake() override;
    /// The pool is there by the first frame (a map is built before the scene's pool).
    void start() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void Dead();

private:
    rt::LineRenderer* line = nullptr;
    rt::SpringJoint2D* springJoint = nullptr;
    rt::Rigidbody2D* rig = nullptr;
};
