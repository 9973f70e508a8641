#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Sprite.h"
#include "world/FloatingTextParameter.h"

/// A gate that rises out of the way when the character comes to it, for good. A locked one opens
/// only when the session holds the key, which it then takes; without it, it says so each time the
/// character arrives.
class TheGate final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    rt::EntityRef gate;            ///< the part that rises
    float speed = 2;               ///< units per second
    float moveY = 3;               ///< how far it rises, units
    float checkingRadius = 0.2f;   ///< the character is at the gate within this of this entity
    bool isLocked = false;
    rt::EntityRef buttonTrigger;   ///< shown while the character is at the gate
    rt::EntityRef statusDoorSr;    ///< entity of the lock sign's renderer
    rt::Sprite lockedSprite, openImage;
    Clip soundOpen = nullptr;
    Clip soundLocked = nullptr;
    Clip soundUnlock = nullptr;
    FloatingTextParameter lockMessage, unlockMessage;

    // Run-time state.
    bool isOpening = false;
    rt::Vec3 oriGatePos;           ///< where the gate stood when the level began

    /// The character is at the gate: unlocks it with the session's key when locked. True when it may open.
    bool OpenGate();

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    rt::Routine watch();
    rt::Routine rise();
    bool playerAtGate() const;
    void showButton(bool shown) const;
    void showStatus() const;
    /// Logs a locked gate that nothing in the level can open.
    void checkKeyExists() const;

    bool broken_ = false;          // configured without a gate: it does nothing
};
