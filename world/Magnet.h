#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The level's coin magnet: a trigger region around the character (it moves onto the level's
/// character when play starts, wherever the level put it) that, while working, hooks every coin
/// inside it to a Star mover on each physics step.
class Magnet final : public rt::Behaviour {
public:
    /// The level's magnet; set when it is created.
    static Magnet* Instance;

    rt::EntityRef icon;      ///< shown while the magnet works
    bool isWorking = false;

    /// Works for `timeUse` game seconds from now, whatever was left of an earlier pickup.
    void ActiveMagnet(float timeUse);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerStay(rt::Collider& other) override;

private:
    rt::Routine work(float timeUse);
    void showIcon(bool shown) const;
};
