#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "world/PreloadedCopies.h"

/// What its owner (an enemy or a breakable) leaves behind: items thrown out by chance and items
/// always thrown, when the owner calls SpawnItem. The items are made with the owner, so a drop in
/// play makes no new instances.
class EnemySpawnItem final : public rt::Behaviour {
public:
    bool useSpawn = true;                          ///< roll for the chance items
    int spawnNumber = 1;                           ///< rolls
    float chanceSpawn = 0.5f;                      ///< probability of each roll, 0..1
    std::vector<rt::TemplateRef> randomChanceItem; ///< ItemType templates, one picked per lucky roll
    bool useForceSpawnItem = true;                 ///< drop the forced items as well
    std::vector<rt::TemplateRef> forceSpawnRandomItem;  ///< ItemType templates; one is always dropped
    rt::TemplateRef forceSpawnObj;                 ///< always dropped, as it is
    const rt::AudioClip* sound = nullptr;
    rt::Vec2 localOffset{0, 1};                    ///< from the owner's position, units
    rt::Vec2 spawnForce{0, 3};                     ///< launch of the thrown items, units per second

    /// Throws the items out at the owner's position plus localOffset.
    void SpawnItem();

    void awake() override;

private:
    void throwOne(const std::vector<rt::TemplateRef>& items);
    rt::Entity* drop(const rt::Template& item);

    PreloadedCopies items_;
};
