#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/IListener.h"

/// Keeps far-away decoration switched off while the level plays: every 0.3 s each listed entity is
/// on exactly when the character is within `distanceActiveContainer` of it in x and in y.
class SetActiveObjInRange final : public rt::Behaviour, public IListener {
public:
    float distanceActiveContainer = 20;  ///< units
    std::vector<rt::EntityRef> listObj;  ///< what it switches; every active entity below it when empty

    /// Switches each listed entity on or off by its distance to the character; only while playing.
    void CheckDistance();

    void start() override;
    void IPlay() override;
    void IGameOver() override;
};
