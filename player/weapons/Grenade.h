#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Collider;
class Entity;
class World;
}

/// A thrown charge on a rigid body: its collider stays off until it falls below a height, its fuse
/// lights at the first collision, and its blast hurts every collider of `collisionLayer` in range.
class Grenade final : public rt::Behaviour {
public:
    // Configured.
    bool onlyBlowWhenContactCollision = false;  ///< explode at the first collision
    float delayBlowUp = 0.7f;                   ///< fuse after the first collision, seconds
    const rt::AudioClip* soundDestroy = nullptr;
    std::vector<rt::TemplateRef> DestroyFX;     ///< pooled blast effects, put on the ground below
    rt::LayerMask collisionLayer;
    int makeDamage = 100;                       ///< to each collider in the blast
    float radius = 3;                           ///< blast radius, units
    float collideWithTheGroundUnderPosY = 1000; ///< the collider switches on below this height

    // Run-time state.
    bool isBlowingUp = false;                   ///< the fuse is burning
    float fuseTime = 0;                         ///< game seconds the fuse has burnt

    /// Copies of a grenade in the scene's pool: more than a level's throwers have in the air at once.
    static constexpr int pooledCopies = 10;
    /// Asks the scene's pool for `grenade`'s copies; a thrower calls it when it is made, so a throw
    /// during play makes nothing.
    static void Preload(rt::TemplateRef grenade);
    /// A live grenade of `grenade` at `at`, as fresh as a new one: a pooled copy when the pool has
    /// them, else a new instance. Null when the template cannot be built.
    static rt::Entity* Spawn(rt::World& world, rt::TemplateRef grenade, rt::Vec3 at);

    /// Arms a thrown grenade; a height of -1 means no height limit; blowImmediately explodes inside the call.
    void Init(int damage, float blastRadius, bool blowImmediately, bool blowOnContactCollision,
              float collideUnderPosY);
    /// The blast: damage, effects on the ground below, sound, then the grenade is gone (a pooled
    /// copy goes back to the pool).
    void DoExplosion();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const rt::Collision& collision) override;

private:
    void setColliderEnabled(bool enabled);
    /// A copy about to be thrown, made as it was when new: unturned, at rest, its collider on.
    void rearm();

    bool colliderOff_ = false;
    bool exploded_ = false;
    std::vector<rt::Collider*> found_;
};
