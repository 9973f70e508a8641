/*
 * Builds a row of spears at start, each with a disabled mover, then polls a box for the character
 * and launches them in turn. The spears have to exist before the polling, since a check with an
 * empty spearList does nothing. The first detection stops the polling, so the trap fires once.
 */
#include "level/SpearTrap.h"

#include "level/SimplePathedMoving.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {

constexpr float kCheckRate = 0.1f;       // seconds between looks for the character
constexpr float kWarningSpearRise = 0.5f;  // the first spear waits this much higher than the row

}  // namespace

void SpearTrap::start() {
    makeSpears();
    invokeRepeating("CheckPlayerInvoke", 0, kCheckRate);
}

void SpearTrap::makeSpears() {
    if (!spearObj) return;
    const rt::Vec2 dir{arrangeToRight ? 1.0f : -1.0f, 0};
    for (int i = 0; i < numberOfSpear; ++i) {
        rt::Entity* spear = rt::instantiateOrLog(world(), *spearObj, &entity());
        // A failed spear ends the row; those already made stay in spearList and still fire.
        if (!spear) return;
        // With widthOfSpear 0.3 and the row running left, the third spear (i = 2) waits 0.6 to the
        // left of the first.
        rt::Vec2 at = entity().position().xy() + offset + dir * (widthOfSpear * static_cast<float>(i));
        if (i == 0) at.y += kWarningSpearRise;
        spear->setPosition(rt::Vec3(at, 0));
        // Its mover is made now and held off, so that firing makes nothing: it only lets it go.
        auto& mover = spear->add<SimplePathedMoving>();
        mover.Init(0, speed, localWaypoints, false);
        // Room for the laid path, so launching need not allocate it.
        mover.globalWaypoints.reserve(localWaypoints.size());
        mover.setEnabled(false);
        spearList.push_back(spear);
    }
}

void SpearTrap::CheckPlayerInvoke() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !GameManager::Instance || spearList.empty()) return;
    const rt::Vec2 at = (entity().position() + checkOffset).xy();
    // With no direction and no distance the cast only tests the box where it stands.
    if (!physics->boxcast(at, checkSize, 0, {0, 0}, 0, GameManager::Instance->playerLayer)) return;
    cancelInvoke("CheckPlayerInvoke");
    startRoutine(fire());
}

rt::Routine SpearTrap::fire() {
    for (size_t i = 0; i < spearList.size(); ++i) {
        SoundManager::PlaySfx(sound);
        if (rt::Entity* spear = spearList[i].get())
            if (auto* mover = spear->get<SimplePathedMoving>()) mover->setEnabled(true);
        // With the default delays the spears go at 0, 0.5, 0.6, 0.7 and 0.8 s. A spear that is
        // gone still takes its sound and its turn, so the rhythm holds.
        co_await rt::seconds(i == 0 ? delayWarning : delayPerSpear);
    }
}
