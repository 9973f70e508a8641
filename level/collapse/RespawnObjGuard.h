#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/IListener.h"

/// Restores its whole entity, as it was laid, when the character respawns: at start it keeps a
/// hidden copy of the entity; at the respawn the copy takes the entity's place (and keeps a copy
/// of its own for the next one).
class RespawnObjGuard final : public rt::Behaviour, public IListener {
public:
    // Run-time state.
    rt::EntityRef _cloneOwner;  ///< the hidden copy

    void start() override;
    void onDestroy() override;

    void IOnRespawn() override;
};
