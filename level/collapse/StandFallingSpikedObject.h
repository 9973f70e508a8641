#pragma once
#include <array>

#include <vector>

#include "level/PassengerPlatform.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Routine.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/physics/RaycastHit.h"
#include "session/IListener.h"

/// A heavy block that shakes and drops when the character lands on it or passes beneath it,
/// carrying its riders down, and breaks where its ground probe meets the ground. A broken block
/// stays hidden but live, so the character's respawn (or, with `AfterTime`, its own timer) brings
/// it back at its start.
class StandFallingSpikedObject final : public PassengerPlatform, public IListener {
public:
    enum class RespawnType { PlayerDead, AfterTime };

    StandFallingSpikedObject();

    RespawnType respawnType = RespawnType::PlayerDead;
    float delayRespawn = 1;              ///< game seconds before an `AfterTime` block comes back
    bool isLoop = false;                 ///< false: the drop ends the block's travel
    rt::TemplateRef destroyFX;           ///< pooled effect shown where it breaks
    float fallingDelay = 1;              ///< game seconds of shaking before the drop
    float detectPlayerDistanceX = 3;     ///< half width of the zone beneath it that sets it off
    float detectPlayerDistanceY = 5;     ///< depth of that zone
    const rt::AudioClip* soundFalling = nullptr;
    const rt::AudioClip* soundDestroy = nullptr;

    // Run-time state.
    bool isMoving = false;               ///< the drop has begun
    rt::Vec3 oriPos;                     ///< start position
    bool isWorked = false;               ///< set off
    bool isStop = false;                 ///< frozen

    void start() override;
    void update() override;

    /// Sets the block off (once until it is back).
    void Work();
    /// Puts the block back at its start, whole and waiting.
    void RespawnPos();
    void IOnRespawn() override { RespawnPos(); }
    void IOnStopMovingOn() override { isStop = true; }
    void IOnStopMovingOff() override { isStop = false; }

private:
    rt::Routine fall();
    bool playerSetsOff() const;
    float underside() const;
    void dropOneFrame();
    bool hitsGround();
    void breakApart();
    void show(bool shown);

    bool broken_ = false;
    rt::LayerMask groundLayer_, platformLayer_;
    std::vector<rt::RaycastHit> hits_;
    // What breaking switched off, switched on again on its return.
    std::vector<rt::Behaviour*> hiddenParts_;
    std::vector<rt::Entity*> hiddenChildren_;
};

template <> struct rt::EnumNames<StandFallingSpikedObject::RespawnType> {
    static constexpr std::array names{"PlayerDead", "AfterTime"};
};
