#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The notice that the player lacks coins.
class NotEnoughCoins final : public rt::Behaviour {
public:
    static NotEnoughCoins* Instance;

    rt::EntityRef Panel;

    void ShowUp();
    void Close();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
