#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// One world button: locked until the saved progress reaches its world.
class MainMenu_World final : public rt::Behaviour {
public:
    int worldNumber = 1;
    rt::EntityRef Locked;  ///< shown over a locked world
    int firstLevel = 0;    ///< the world's first level: reaching it reaches the world; 0 = not used

    void start() override;
};
