#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/render/Sprite.h"
#include "session/ICanTakeDamage.h"

/// A chest or jar that breaks at its first hit, dropping the items of its EnemySpawnItem; it then
/// either shows its open look where it stands or is gone.
class BrokenTreasure final : public rt::Behaviour, public ICanTakeDamage {
public:
    enum class BlockTyle { Destroyable, ChangeSprite };

    // Configured.
    BlockTyle blockTyle = BlockTyle::Destroyable;
    rt::Sprite changeSprite;       ///< the look of an opened ChangeSprite chest
    rt::TemplateRef destroyFX;     ///< made where a Destroyable chest was
    float volume = 0.6f;
    const rt::AudioClip* sound = nullptr;

    // Run-time state.
    bool isWorked = false;         ///< it has been hit

    /// The character's head hit it from below; its rise has already been stopped by the bump.
    void BoxHit();
    /// Breaks it, as a hit does.
    void DestroyAndGivePlayerProp();
    /// Any damage breaks it, once; the arguments do not matter.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
};

template <> struct rt::EnumNames<BrokenTreasure::BlockTyle> {
    static constexpr std::array names{"Destroyable", "ChangeSprite"};
};
