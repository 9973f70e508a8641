#pragma once
#include "level/PassengerPlatform.h"

/// The plain moving platform: from its start it travels its waypoint offsets to and fro (or round,
/// when cyclic) and carries its passengers. No start delay, stop, switch or facing.
class PlatformController final : public PassengerPlatform {
public:
    void start() override;
    /// Every frame: one step of travel with the passengers.
    void update() override;
};
