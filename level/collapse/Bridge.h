#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Vector.h"
#include "session/IStandOnEvent.h"

/// A plank that shakes when stood on and, `delayFalling` later, drops under physics through
/// everything. With `AfterTime` it comes back `delayRespawn` after the drop; otherwise a
/// RespawnObjGuard on its entity restores it at the character's respawn.
class Bridge final : public rt::Behaviour, public IStandOnEvent {
public:
    enum class RespawnType { PlayerDead, AfterTime };

    RespawnType respawnType = RespawnType::PlayerDead;
    float delayRespawn = 1;   ///< game seconds after the drop
    float delayFalling = 0.5f;  ///< game seconds of shaking
    const rt::AudioClip* soundBridge = nullptr;

    // Run-time state.
    bool isWorking = false;
    rt::Vec3 oriPos;

    void start() override;

    /// Sets the bridge off; stood on again while it shakes or lies fallen, it does nothing.
    void StandOnEvent(rt::Entity* instigator) override;
    void Work();
    /// Back in place, solid and still.
    void RespawnPos();

private:
    rt::Routine fall();
};

template <> struct rt::EnumNames<Bridge::RespawnType> {
    static constexpr std::array names{"PlayerDead", "AfterTime"};
};
