/*
 * Drives a self-contained enemy that patrols, turns at walls and ledges and can shoot at the
 * character ahead of it. update picks the heading and fires, and lateUpdate turns that heading
 * into smoothed movement through the controller. A hit passes from TakeDamage through HitEvent
 * into the stun routine, which resumes the patrol or calls Dead. isPlaying is off during the stun,
 * while isDead is set at the hit itself but acted on only when the stun ends.
 */
#include "enemies/EnemyAI.h"

#include <cmath>

#include "enemies/EnemyPool.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "player/weapons/Grenade.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kSmoothGrounded = 0.1f;  // seconds to reach the walking speed on the ground
constexpr float kSmoothAirborne = 0.2f;  // ... and in the air
constexpr float kStunSeconds = 0.35f;    // after every hit, the lethal one too
constexpr float kFallOutGravity = 35;    // units/s², a dead body dropping through the level
constexpr float kFallOutSpeed = 8;       // units/s up, before it drops
constexpr float kBodySeconds = 1;
constexpr float kLookHeight = 0.5f;      // units above its feet it looks for the character
constexpr int kKeepConfigured = -1;      // the shot's own damage and speed
constexpr int kPooledCopies = 4;

// Without a GameManager the state reads as Menu, so lateUpdate moves nothing and update does not
// switch the enemy off.
GameState sessionState() { return GameManager::Instance ? GameManager::Instance->State : GameState::Menu; }

}  // namespace

void EnemyAI::awake() {
    controller = entity().get<Controller2D>();
    _direction = {-1, 0};
    // Starts with a full wait, so the first shot comes no sooner than fireRate seconds into play.
    _fireIn = fireRate;
    currentHealth = health;
    currentHitLeft = maxHitToKill;
    originalPos = entity().position();
    isPlaying = true;
    isSocking = false;
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef t : {projectile, HurtEffect, DestroyEffect}) pool->PreloadIfMissing(t, kPooledCopies);
}

void EnemyAI::update() {
    if (sessionState() == GameState::Finish) {
        setEnabled(false);
        return;
    }
    // Also stops the firing timer, so each stun puts the next shot off by as long as it lasts.
    if (!isPlaying || isSocking || !controller) return;
    _fireIn -= time().deltaTime;
    if (isBlocked()) turn();
    if (!isUseProjectile) return;
    rt::Physics* physics = world().system<rt::Physics>();
    const rt::Vec2 from = PointSpawn ? PointSpawn->position().xy() : entity().position().xy();
    const rt::RaycastHit hit = physics ? physics->raycast(from, _direction, detectDistance, shootableLayer) : rt::RaycastHit{};
    // Fires only if what the ray met is the character; anything else it reports on those layers
    // holds the fire.
    if (hit && hit.collider->entity().get<Player>()) FireProjectile();
}

// A wall counts only on the side the enemy is moving towards. turn zeroes the speed, so the old
// contact does not turn it straight back. A ledge counts only while it stands on ground, so a
// falling enemy keeps its heading.
bool EnemyAI::isBlocked() const {
    const Controller2D::CollisionInfo& c = controller->collisions;
    const bool ledgeAhead = !ignoreCheckGroundAhead && c.below && !controller->isGrounedAhead(_direction.x > 0);
    return (velocity.x > 0 && c.right) || (velocity.x < 0 && c.left) || ledgeAhead;
}

// It turns by mirroring itself.
void EnemyAI::turn() {
    _direction.x = -_direction.x;
    velocity.x = 0;
    rt::Vec3 s = entity().localScale();
    s.x = -s.x;
    entity().setLocalScale(s);
}

void EnemyAI::FireProjectile() {
    // The timer keeps falling below 0 while nobody is in sight, so an enemy that has waited long
    // enough shoots as soon as it sees the character.
    if (_fireIn > 0 || !projectile) return;
    _fireIn = fireRate;
    const rt::Vec2 at = PointSpawn ? PointSpawn->position().xy() : entity().position().xy();
    EnemyPool::shoot(projectile, at, entity(), _direction, kKeepConfigured, kKeepConfigured);
    SoundManager::PlaySfx(fireSound);
}

bool EnemyAI::characterNear() const {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !GameManager::Instance) return false;
    const rt::Vec2 at = entity().position().xy();
    // Looks both ways along one level line: at x = 10 with a distance of 4 it runs from 6 to 14,
    // so a character behind counts too.
    const rt::RaycastHit hit = physics->linecast(at + rt::Vec2{-movingDetectPlayerDistance, kLookHeight},
                                                 at + rt::Vec2{movingDetectPlayerDistance, kLookHeight},
                                                 GameManager::Instance->playerLayer);
    return static_cast<bool>(hit);
}

void EnemyAI::lateUpdate() {
    if (sessionState() != GameState::Playing || !controller) return;
    const float dt = time().deltaTime;
    if (isPlaying) {
        float target = isSocking ? 0 : _direction.x * moveSpeed;
        if (moveFastWhenDetectPlayer && characterNear()) target *= moveFastMultiple;
        const bool grounded = controller->collisions.below;
        velocity.x = smoothDamp(velocity.x, target, velocityXSmoothing, grounded ? kSmoothGrounded : kSmoothAirborne, dt);
        velocity.y -= gravity * dt;
        controller->Move(velocity * dt, false);
        // Without this, gravity would keep adding downward speed while the enemy stands, and it
        // would drop too fast at the next edge.
        if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
    } else if (isDead && dieBehavior == DIEBEHAVIOR::FALLOUT) {
        // Also runs in the stun after a lethal hit, before Dead has switched HandlePhysic off.
        velocity.y -= kFallOutGravity * dt;
        controller->Move(velocity * dt, false);
    }
}

void EnemyAI::TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    // Damage to a dead enemy is ignored, so hits during the last stun cannot restart it and delay
    // Dead.
    if (healthType == HealthType::Immortal || isDead) return;
    if (instigator) EnemyPool::place(HurtEffect, instigator->position().xy());
    if (instigator && instigator->get<Grenade>()) {
        isDead = true;  // a grenade's blast kills whatever it is made of
    } else {
        pushForce = force;
        // Each hit counts as one whatever its damage: with maxHitToKill at 3, the counter goes 2,
        // 1, 0 and the third hit kills.
        if (healthType == HealthType::HitToKill)
            isDead = --currentHitLeft <= 0;
        else
            isDead = (currentHealth -= static_cast<float>(damage)) <= 0;
    }
    HitEvent();
}

// A body whose animator knows "hit" and "die" shows them; the patroller works without.
void EnemyAI::animate(const char* trigger) const {
    if (auto* animator = entity().get<rt::Animator>(); animator && animator->hasParameter(trigger)) animator->setTrigger(trigger);
}

void EnemyAI::HitEvent() {
    SoundManager::PlaySfx(hurtSound, hurtSoundVolume);
    animate(isDead ? "die" : "hit");
    EnemyPool::place(HurtEffect, entity().position().xy());
    // Drops the stun still running, so a new hit starts the full time again and an earlier one
    // cannot wake the enemy too soon.
    stopAllRoutines();
    startRoutine(stun());
}

rt::Routine EnemyAI::stun() {
    isPlaying = false;
    co_await rt::seconds(kStunSeconds);
    // Clears the speed from before the hit, so a survivor speeds up again from rest.
    velocity = {};
    if (isDead)
        Dead();
    else
        isPlaying = true;
}

void EnemyAI::Dead() {
    isPlaying = false;
    stopAllRoutines();
    SoundManager::PlaySfx(deadSound, deadSoundVolume);
    for (const auto& b : entity().behaviours())
        if (auto* c = b->as<rt::Collider>()) c->setEnabled(false);  // harmless and shot through
    switch (dieBehavior) {
    case DIEBEHAVIOR::FALLOUT:
        if (controller) controller->HandlePhysic = false;
        // Set after stun has cleared the velocity. At 8 up against a gravity of 35 the body peaks
        // after about 0.23 seconds, some 0.9 units up, and is about 9.5 units below its start when
        // it is removed.
        velocity = {0, kFallOutSpeed, 0};
        world().destroy(entity(), kBodySeconds);
        break;
    case DIEBEHAVIOR::BLOWUP:
        EnemyPool::place(DestroyEffect, entity().position().xy());
        world().destroy(entity());
        break;
    case DIEBEHAVIOR::NORMAL: world().destroy(entity(), kBodySeconds); break;
    }
}
