#pragma once
#include "runtime/core/Behaviour.h"

/// An instant-death zone: the playing character that enters it dies. It can also put away the
/// damageable things (`killEnemies`) or anything at all (`killAnything`) that enter it.
class KillPlayerOnTouch final : public rt::Behaviour {
public:
    bool killEnemies = false;
    bool killAnything = false;

    void onTriggerEnter(rt::Collider& other) override;
};
