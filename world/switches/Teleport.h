#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

/// A pair of teleport ends: what arrives at one is sent to the other.
class Teleport final : public rt::Behaviour {
public:
    rt::EntityRef position1, position2;  ///< the two ends
    float teleportTimer = 1.2f;          ///< seconds the character waits at the far end
    const rt::AudioClip* sound = nullptr;
    rt::EntityRef lastObj;               ///< the object last sent, so that its arrival is not sent back

    /// The character entered the end at `currentPos`: it is sent to the other end.
    void TeleportPlayer(rt::Vec3 currentPos);
    /// `obj` entered the end at `currentPos`: it is placed at the other end, unless it just came from there.
    void TeleportObj(rt::Vec3 currentPos, rt::Entity* obj);

    void start() override;

private:
    /// The end other than the one at `from`; null when the pair is not whole.
    rt::Entity* otherEnd(rt::Vec3 from) const;
};
