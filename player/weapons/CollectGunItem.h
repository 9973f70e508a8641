#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/ICanCollect.h"

/// A gun pickup: the character carries and holds its gun for the rest of this level and the next.
class CollectGunItem final : public rt::Behaviour, public ICanCollect {
public:
    rt::EntityRef gunTypeID;        ///< entity carrying the GunTypeID it gives
    const rt::AudioClip* soundCollect = nullptr;

    void Collect() override;
};
