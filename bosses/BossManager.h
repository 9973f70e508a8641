#pragma once
#include "runtime/core/Behaviour.h"

/// What a boss dialogue or a level event starts: the bosses override `Play`.
class BossManager : public rt::Behaviour {
public:
    virtual void Play() {}
};
