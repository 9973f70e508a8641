#include "bosses/boss2/BOSS_2.h"

#include <cmath>

#include "enemies/ChasingStone.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kStonesInFlight = 3;  // a stone lives longer than the shortest rhythm
constexpr float kAimAboveFeet = 0.7f;  // units: the middle of the character's body
}  // namespace

void BOSS_2::start() {
    SimpleBoss::start();
    SpawnSystemHelper::Preload(Stone, kStonesInFlight);
}

void BOSS_2::update() {
    if (isDead || !GameManager::Instance) return;
    const rt::Entity* character = GameManager::Instance->playerEntity();
    if (!character) return;
    // The giant is drawn facing left: a positive scale looks at a character on its left.
    rt::Vec3 scale = entity().localScale();
    const float x = std::fabs(scale.x);
    scale.x = entity().position().x > character->position().x ? x : -x;
    entity().setLocalScale(scale);
}

void BOSS_2::begin() { startRoutine(attack()); }

// For the rest of the giant's life: a throw, a random wait, and a hold while the session is not playing.
rt::Routine BOSS_2::attack() {
    for (;;) {
        const float delay = nextDelay();
        if (anim()) anim()->setTrigger("Attack");
        co_await rt::seconds(delay);
        while (!GameManager::sessionPlaying()) co_await rt::nextFrame();
    }
}

float BOSS_2::nextDelay() { return random().range(MinAttackTime, MaxAttackTime); }

void BOSS_2::ThrowStone() {
    if (isDead) return;  // a clip still running on a dead giant throws nothing
    SoundManager::PlaySfx(throwSound);
    const rt::Vec3 from = attackPoint ? attackPoint->position() : entity().position();
    rt::Entity* stone = SpawnSystemHelper::Spawn(world(), Stone, from, false);
    if (!stone) return;
    // A pooled stone keeps its last flight's aim: each throw aims it anew.
    if (auto* chasing = stone->get<ChasingStone>()) chasing->Init(kAimAboveFeet, 0, false);
    stone->setActive(true);
}

void BOSS_2::afterHit(bool dead) {
    if (dead && rig()) rig()->setKinematic(true);  // the giant stays where it fell
}
