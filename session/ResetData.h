#pragma once
#include "runtime/core/Behaviour.h"

/// Settings buttons that wipe or unlock all progress.
class ResetData final : public rt::Behaviour {
public:
    /// Deletes every saved key and reloads the active scene.
    void Reset();
    /// Unlocks every world and level and reloads the active scene in the background.
    void UnlockAll();

    /// The picked character may have changed with the progress: ask the holder again.
    void start() override;
};
