#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Turns `target` by `angleStep` every `rate` seconds, after `delayOnStart`.
class AutoRotateStep final : public rt::Behaviour {
public:
    float delayOnStart = 0;   ///< seconds
    float rate = 1;           ///< seconds of rest between turns
    float angleStep = 45;     ///< degrees
    rt::EntityRef target;     ///< what turns; itself when not set
    float speedRotate = 10;   ///< fraction of a step per second

    void start() override;

private:
    rt::Routine turning();
};
