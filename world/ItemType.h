#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanCollect.h"

namespace rt {
class Collider;
class Rigidbody2D;
}

/// A coin, a bundle of darts or a heart. The character takes it by touching its trigger while
/// playing; it gives its gift once and goes. An item thrown out with `gravity` falls, can be taken
/// once it stops rising, and vanishes a while later if nobody does.
class ItemType final : public rt::Behaviour, public ICanCollect {
public:
    enum class Type { coin, dart, hearth };

    // Configured.
    Type itemType = Type::coin;
    int amount = 1;
    float soundVol = 0.8f;
    const rt::AudioClip* sound = nullptr;
    bool gravity = false;              ///< thrown out, falling under physics
    float timeLiveAfterSpawned = 6;    ///< game seconds a falling item lasts once it stops rising
    rt::Vec2 forceSpawn{-5, 5};        ///< launch velocity; x only gives the range [-|x|, |x|]
    rt::TemplateRef effect;            ///< pooled effect shown where the item is taken

    // Run-time state.
    rt::Rigidbody2D* rig = nullptr;
    rt::Collider* col = nullptr;
    bool isCollected = false;
    bool allowCollect = false;

    /// Right after instantiating, before the first frame: falls (or not), launched by `pushForce`
    /// unless it is zero, which keeps the configured forceSpawn.
    void Init(bool useGravity, rt::Vec2 pushForce);
    /// The character touched it: the gift, the sound, the effect, and the item is gone. Once only,
    /// and only once the item allows it.
    void Collect() override;

    void awake() override;
    void start() override;

private:
    rt::Routine spawn();
    void launch();
    void addPickupTrigger();
    void give();
};

template <> struct rt::EnumNames<ItemType::Type> {
    static constexpr std::array names{"coin", "dart", "hearth"};
};
