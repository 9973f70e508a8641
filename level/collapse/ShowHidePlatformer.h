#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Platforms that come up in turn, `showTime` each: the newest and the one before it are up, the
/// others hidden.
class ShowHidePlatformer final : public rt::Behaviour {
public:
    const rt::AudioClip* sound = nullptr;  ///< played on `ASource` at each change
    std::vector<rt::EntityRef> platformers;
    float showTime = 1;                    ///< game seconds per turn
    rt::EntityRef ASource;                 ///< the entity whose AudioSource plays `sound`
    bool isStop = false;                   ///< holds the current pair

    // Run-time state.
    float timer = 0;
    int current = 0;

    void start() override;
    void update() override;

    /// Shows platform `i` and the one before it; hides the rest.
    void ShowPlatformer(int i);
};
