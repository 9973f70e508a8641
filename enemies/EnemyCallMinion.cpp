#include "enemies/EnemyCallMinion.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Physics.h"

namespace {
constexpr float kProbeAbove = 1;            // units above the caller's feet the ground probe starts
constexpr float kProbeLength = 10;          // units down
constexpr float kRetryDelay = 0.1f;         // seconds before a call over a pit looks again
constexpr rt::Vec2 kAboveGround{0, 0.1f};   // a minion is put just over the ground it stands on
}  // namespace

void EnemyCallMinion::awake() {
    delaySpawn = random().range(delayCallMin, delayCallMax);
    listEnemy.reserve(static_cast<size_t>(std::max(numberMinionMax, 0)));
}

bool EnemyCallMinion::CanCallMinion() const {
    return minion && !isSpawning && liveMinions() < numberMinionMax && time().time - lastCallTime >= delaySpawn;
}

int EnemyCallMinion::liveMinions() const {
    return static_cast<int>(std::count_if(listEnemy.begin(), listEnemy.end(),
                                          [](const rt::EntityRef& m) { return m && m->activeInHierarchy(); }));
}

void EnemyCallMinion::CallMinion(bool isFacingRight) {
    isSpawning = true;
    if (!placeMinion(isFacingRight)) startRoutine(retryOverPit(isFacingRight));
}

rt::Routine EnemyCallMinion::retryOverPit(bool isFacingRight) {
    do co_await rt::seconds(kRetryDelay);
    while (!placeMinion(isFacingRight));
}

// False when the chosen point has no ground within reach below it.
bool EnemyCallMinion::placeMinion(bool isFacingRight) {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !minion) return false;
    const rt::Vec2 at = entity().position().xy();
    const float side = isFacingRight ? 1.0f : -1.0f;
    const float x = at.x + side * random().range(distanceMin, distanceMax);
    const rt::RaycastHit ground = physics->raycast({x, at.y + kProbeAbove}, {0, -1}, kProbeLength, layerAsGround);
    if (!ground) return false;
    dropGoneMinions();
    if (rt::Entity* called = rt::instantiateOrLog(world(), *minion, nullptr, rt::Vec3(ground.point + kAboveGround, 0)))
        listEnemy.push_back(called->ref());
    isSpawning = false;
    lastCallTime = time().time;
    delaySpawn = random().range(delayCallMin, delayCallMax);
    return true;
}

// The list stays within numberMinionMax entries, so a long fight never grows it.
void EnemyCallMinion::dropGoneMinions() {
    std::erase_if(listEnemy, [](const rt::EntityRef& m) { return !m || !m->activeInHierarchy(); });
}
