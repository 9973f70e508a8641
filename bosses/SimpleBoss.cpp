#include "bosses/SimpleBoss.h"

#include "bosses/BossBody.h"
#include "bosses/HurtBlink.h"
#include "enemies/Enemy.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kPlainDeathDelay = 2;     // seconds from a plain death to DisableBoss
constexpr int kAllStars = 3;
constexpr int kPooledEffects = 1;
}  // namespace

// Ready from creation: a Play or a hit in the very frame the boss is made finds it whole.
void SimpleBoss::awake() {
    anim_ = entity().get<rt::Animator>();
    rig_ = entity().get<rt::Rigidbody2D>();
    currentHealth = health;
}

void SimpleBoss::start() {
    healthBar = Enemy::makeHealthBar(entity(), healthBarOffset);
    if (rt::SpriteRenderer* look = sprite()) objMat = look->color;
    SpawnSystemHelper::Preload(deadFX, kPooledEffects);
}

void SimpleBoss::onDestroy() {
    if (rt::Entity* bar = healthBar.get()) world().destroy(*bar);
}

void SimpleBoss::Play() {
    if (isPlaying) return;  // a second trigger must not start a second rhythm
    isPlaying = true;
    begin();
}

void SimpleBoss::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (isDead) return;
    isDead = BossBody::takeHit(damage, currentHealth, health, healthBar);
    if (isDead) {
        die();
        return;
    }
    startRoutine(blink());
    SoundManager::PlaySfx(hurtSound);
    if (anim_ && anim_->hasTrigger("Hurt")) anim_->setTrigger("Hurt");
    afterHit(false);
}

// A dead boss does nothing more: its timers stop and its blink ends in its own colour.
void SimpleBoss::die() {
    stopAllRoutines();
    setTint(objMat);
    isBlinking = false;
    SoundManager::PlaySfx(deadSound);
    if (anim_) anim_->setTrigger("Dead");
    BossBody::disableColliders(entity());
    afterHit(true);
    if (isBoss) {
        if (GameManager* session = GameManager::Instance) {
            session->MissionStarCollected = kAllStars;
            session->GameFinish(0);
        }
        return;
    }
    invoke("DisableBoss", kPlainDeathDelay);
    entity().sendMessage("SpawnItem");  // an item spawner on the boss drops its treasure
}

void SimpleBoss::DisableBoss() {
    SpawnSystemHelper::Spawn(world(), deadFX, entity().position());
    world().destroy(entity());
}

rt::Routine SimpleBoss::blink() {
    return hurtBlink(characterImage ? characterImage : rt::EntityRef(&entity()), blinking, whiteMaterial, objMat, isBlinking);
}

void SimpleBoss::setTint(rt::Color color) const {
    if (rt::SpriteRenderer* look = sprite()) look->color = color;
}

rt::SpriteRenderer* SimpleBoss::sprite() const {
    return (characterImage ? characterImage.get() : &entity())->get<rt::SpriteRenderer>();
}
