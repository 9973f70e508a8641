#pragma once
#include <array>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/render/Sprite.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class Animator;
class Collider;
class SpriteRenderer;
}

/// A brick the character bumps from below or shoots. Each hit releases one random treasure and
/// knocks away the enemies standing on it; after its last hit it breaks into debris or, rocky,
/// stays as a plain brick that ignores further hits.
class Block final : public rt::Behaviour, public ICanTakeDamage {
public:
    enum class BlockTyle { Destroyable, Rocky };

    // Configured.
    BlockTyle blockTyle = BlockTyle::Destroyable;
    int maxHit = 1;                     ///< hits it takes; below 2 counts as 1
    float pushEnemyUp = 7;              ///< upward push given to enemies knocked off it
    float sizeDetectEnemies = 0.25f;    ///< radius of the enemy check around spawnPoint, units
    rt::TemplateRef DestroyEffect;      ///< made where a breaking block was
    std::vector<rt::TemplateRef> Treasure;  ///< one of them, at random, comes out of every hit
    rt::EntityRef spawnPoint;           ///< where treasure comes out and enemies are looked for
    rt::Sprite imageBlockStatic;        ///< the look of a used-up rocky block
    const rt::AudioClip* soundDestroy = nullptr;
    float soundDestroyVolume = 0.5f;
    const rt::AudioClip* soundSpawn = nullptr;
    float soundSpawnVolume = 0.5f;

    // Run-time state.
    rt::Animator* anim = nullptr;
    rt::SpriteRenderer* spriteRenderer = nullptr;
    int currentHitLeft = 0;
    bool isWaitNextHit = false;         ///< a hit is being dealt with: one hit per frame

    /// The character's head hit it from below.
    void BoxHit();
    /// Any damage is one hit; the arguments do not matter.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    void start() override;

private:
    rt::Routine hit();
    bool releaseTreasure();
    void knockEnemiesAway();
    void useUp(bool releasedTreasure);
    rt::Vec2 spawnPosition() const;

    rt::LayerMask enemies_;
    std::vector<rt::Collider*> standing_;  // kept between hits: the enemy check makes no list of its own
};

template <> struct rt::EnumNames<Block::BlockTyle> {
    static constexpr std::array names{"Destroyable", "Rocky"};
};
