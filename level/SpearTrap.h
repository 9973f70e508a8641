#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

/// A row of spears that shoot out one after another, once, when the character comes near: the
/// first as a warning, the rest `delayWarning` seconds later, `delayPerSpear` apart. Each spear
/// travels the trap's `localWaypoints` and hurts through its own template's damage behaviour.
class SpearTrap final : public rt::Behaviour {
public:
    rt::TemplateRef spearObj;
    int numberOfSpear = 5;
    float widthOfSpear = 0.3f;        ///< units between two spears
    bool arrangeToRight = false;      ///< the row runs right from the first spear, else left
    rt::Vec2 offset{0, 0};            ///< of the first spear from the trap
    std::vector<rt::Vec3> localWaypoints;  ///< each spear's path, offsets from where it waits
    float speed = 10;                 ///< units per second along the path
    float delayWarning = 0.5f;        ///< game seconds after the first spear
    float delayPerSpear = 0.1f;       ///< game seconds after each later one
    const rt::AudioClip* sound = nullptr;  ///< with every spear
    rt::Vec2 checkSize{0.5f, 2};      ///< the box in which the character sets it off
    rt::Vec3 checkOffset{0, 0, 0};    ///< of that box from the trap

    // Run-time state.
    std::vector<rt::EntityRef> spearList;

    void start() override;
    /// Looks for the character every 0.1 s until it is found, then fires.
    void CheckPlayerInvoke();

private:
    void makeSpears();
    rt::Routine fire();
};
