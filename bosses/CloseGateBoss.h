#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"

/// The arena's gate: it stands open where the level puts it and slides shut, for good, behind the
/// character entering its trigger (or on a level event alone when `openManual`).
class CloseGateBoss final : public rt::Behaviour {
public:
    enum class MoveType { Up2Down, Down2Up };

    // Configured.
    const rt::AudioClip* sound = nullptr;
    MoveType moveType = MoveType::Up2Down;
    rt::EntityRef TheGate;
    float topLocalPos = 3;      ///< the gate's upper end, units above this entity
    float bottomLocalPos = -3;  ///< its lower end
    bool openManual = false;

    // Run-time state.
    bool active = false;

    /// Only `ActiveTheGate` closes it from now on.
    void SetManual() { openManual = true; }
    /// Closes it (a level event).
    void ActiveTheGate();

    void update() override;
    void onTriggerEnter(rt::Collider& other) override;
};

template <> struct rt::EnumNames<CloseGateBoss::MoveType> {
    static constexpr std::array names{"Up2Down", "Down2Up"};
};
