/*
 * Runs a ground boss frame by frame: update chooses a velocity and may start a punch, then
 * lateUpdate hands that velocity to the controller. Play starts the show-up routine, which brings
 * up a health bar, lets the boss walk and starts the attack order. While one of the larger attacks
 * runs, its flag keeps update from walking or punching. Hits lower currentHealth until die takes
 * over, and both death and the character's game over go through stopAttacks, the one place that
 * resets a half-finished attack.
 */
#include "bosses/BOSS_1.h"

#include "bosses/BossBody.h"
#include <cmath>

#include "bosses/Boss1AttackOrder.h"
#include "bosses/BossHealthbar.h"
#include "bosses/HurtBlink.h"
#include "enemies/CheckTargetHelper.h"
#include "enemies/Facing.h"
#include "enemies/HealthBarEnemyNew.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/GhostSprites.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kSmoothGrounded = 0.1f;
constexpr float kSmoothAirborne = 0.2f;
constexpr float kAtCharacter = 0.1f;          // closer than this in x, it stops walking
// Applies to a character off the ground; it is wider than kAtCharacter, so the boss stops sooner
// beneath a jump.
constexpr float kUnderHoveringCharacter = 0.3f;
constexpr float kPunchForceUp = 3;
constexpr float kHurtVolume = 0.7f;
constexpr float kPlainDeathDelay = 2;
// Compared with a squared distance, so a child within 0.00001 units of its group counts as the
// group's own place.
constexpr float kPointEpsilon2 = 1e-10f;
constexpr int kPooledSpreads = 2;
constexpr int kThrowsInFlight = 3;  // stones of this many throws can fly at once
constexpr int kPooledRows = 2;
constexpr int kPooledEffects = 2;

}  // namespace

rt::Entity* BOSS_1::character() const { return GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr; }

// Without a character this is the boss's own position, so distances come out as 0 and LookAtPlayer
// does not turn.
rt::Vec2 BOSS_1::characterPosition() const {
    const rt::Entity* c = character();
    return c ? c->position().xy() : entity().position().xy();
}

bool BOSS_1::isFacingRight() const { return facesRight(entity()); }

// The points of a group (not the group's own place), left behind where the level put them.
std::vector<rt::Vec3> BOSS_1::pointsUnder(rt::Entity* group) {
    std::vector<rt::Vec3> points;
    if (!group) return points;
    const rt::Vec3 own = group->position();
    for (const rt::Entity* child : group->children()) {
        const rt::Vec3 d = child->position() - own;
        if (d.x * d.x + d.y * d.y + d.z * d.z >= kPointEpsilon2) points.push_back(child->position());
    }
    // Detached last, after the points have been copied, so a group placed under the boss stops
    // moving with it.
    group->setParent(nullptr);
    return points;
}

void BOSS_1::start() {
    controller_ = entity().get<Controller2D>();
    checkTargetHelper_ = entity().get<CheckTargetHelper>();
    anim_ = entity().get<rt::Animator>();
    boss1AttackOrder_ = world().findObjectOfType<Boss1AttackOrder>();
    // Only logged: the walking, moving and show-up code tests these pointers before use, so the
    // boss goes on without the missing part.
    if (!controller_ || !checkTargetHelper_ || !boss1AttackOrder_)
        rt::Log::error("BOSS_1 \"" + entity().name() + "\" needs a Controller2D, a CheckTargetHelper and a Boss1AttackOrder");
    // Remembered as the normal colour, which stopAttacks puts back.
    if (rt::SpriteRenderer* look = sprite()) objMat = look->color;
    _direction = {isFacingRight() ? 1.0f : -1.0f, 0};
    currentHealth = health;
    ghostSprite_ = entity().get<GhostSprites>();
    setGhostTrail(false);
    preloadAttacks();
    flyPoints = pointsUnder(flyPointGroup.get());
    disappearPoints = pointsUnder(disappearPointGroup.get());
}

// Later calls do nothing, so the show-up runs once. TakeDamage ignores hits until isPlaying is set
// here.
void BOSS_1::Play() {
    if (isPlaying) return;
    isPlaying = true;
    startRoutine(showUp());
}

rt::Routine BOSS_1::showUp() {
    if (bossType == BOSSTYPE::SUPER_ENEMY) {
        std::string error;
        if (const rt::Template* bar = rt::Template::find("HealthBar", &error)) {
            healthBar = rt::instantiateOrLog(world(), *bar, nullptr, rt::Vec3(healthBarOffset, 0));
            if (auto* b = healthBar ? healthBar->get<HealthBarEnemyNew>() : nullptr) b->Init(&entity(), rt::Vec3(healthBarOffset, 0));
        } else {
            rt::Log::error(error);
        }
    } else if (BossHealthbar::Instance) {
        BossHealthbar::Instance->Init(bossIcon, static_cast<float>(health));
    }
    SoundManager::PlaySfx(showupSound);
    if (anim_) anim_->setTrigger("showup");
    co_await rt::seconds(1);
    moving = true;
    if (boss1AttackOrder_) boss1AttackOrder_->Play();
}

// isAttackSpeed is not in the list: the boss keeps walking and punching during a speed attack, and
// punchCheck relies on that for OnlySpeedAttack.
bool BOSS_1::isDoingOtherAttacking() const {
    return disapearing || isSuperAttacking || isFallingObjectAttack || isFlyingAttack || isTornadoAttacking ||
           isBoomerangeAttacking;
}

void BOSS_1::update() {
    if (anim_) anim_->setFloat("speed", std::fabs(velocity.x));
    const Player* hero = character() ? character()->get<Player>() : nullptr;
    if (isDead || !GameManager::sessionPlaying() || (hero && hero->isFinish) || isDoingOtherAttacking()) {
        // Only x is cleared. The vertical speed stays as it was and gains no gravity, because
        // walkTowardsCharacter is skipped in these frames.
        velocity.x = 0;
        if (isSuperAttacking) LookAtPlayer();
        return;
    }
    walkTowardsCharacter();
    punchCheck();
}

void BOSS_1::walkTowardsCharacter() {
    bool walk = true;
    if (moving && checkTargetHelper_) {
        isPlayerInRange = checkTargetHelper_->CheckTarget(1) != nullptr;
        if (isPlayerInRange) {
            const rt::Entity* c = character();
            const Player* hero = c ? c->get<Player>() : nullptr;
            const float dx = std::fabs(characterPosition().x - entity().position().x);
            // A character in the air 0.25 units away in x stops the boss, while one on the ground
            // at that distance is still walked at until 0.1. Without the two limits the boss could
            // turn back and forth under a character right above it.
            const bool hovering = hero && !hero->isGrounded() && dx < kUnderHoveringCharacter;
            if (hovering || dx <= kAtCharacter)
                walk = false;
            else
                LookAtPlayer();
        } else {
            walk = false;
        }
    }
    const float dt = time().deltaTime;
    const bool grounded = controller_ && controller_->collisions.below;
    // Eases towards a signed target speed: with speed 1, mulSpeed 5 and _direction.x -1 the target
    // is -5. The longer smoothing time off the ground makes changes of speed slower there.
    velocity.x = moving ? smoothDamp(velocity.x, _direction.x * speed * mulSpeed, velocityXSmoothing,
                                     grounded ? kSmoothGrounded : kSmoothAirborne, dt)
                        : 0;
    velocity.y -= gravity * dt;
    // Comes after the smoothing, so the boss stops at once instead of sliding to a halt.
    if (!walk || !moving) velocity.x = 0;
}

void BOSS_1::punchCheck() {
    // With MA_rate 2, a punch at 10 s allows the next one only after 12 s, and only once
    // FinishMeleeAttack has cleared isMeleeAttacking.
    const bool byRate = !isMeleeAttacking && time().time > ME_LastAttack + MA_rate && punchType == PUNCHTYPE::Auto &&
                        !isDoingOtherAttacking();
    const bool bySpeedAttack = punchType == PUNCHTYPE::OnlySpeedAttack && isAttackSpeed;
    // The reach test stands last, so the physics query is made only when a punch is otherwise
    // allowed.
    if ((byRate || bySpeedAttack) && punchReach()) {
        MeleeAttack();
        startRoutine(IdleDelay(1, 3));
    }
}

// The character inside the punch's circle, if it is.
rt::RaycastHit BOSS_1::punchReach() const {
    // The cast has no length, so it tests the circle where it stands. With no physics system or
    // game manager the result is an empty hit, which callers treat as out of reach.
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !GameManager::Instance) return {};
    const rt::Entity* at = MeleePoint ? MeleePoint.get() : &entity();
    return physics->circlecast(at->position().xy(), meleeDamageZone, {0, 0}, 0, GameManager::Instance->playerLayer);
}

void BOSS_1::lateUpdate() {
    if (isDead || !controller_) return;
    // Speed left from walking or falling must not be added to the boss's place during a flying
    // attack.
    if (isFlyingAttack) velocity = {};
    controller_->Move(velocity * time().deltaTime, false);
    // Gravity of 35 adds about 0.58 to the falling speed in each walking frame at 60 frames a
    // second. Without this reset it would pile up while the boss stands, and the boss would shoot
    // down from the next ledge.
    if (controller_->collisions.above || controller_->collisions.below) velocity.y = 0;
}

// Turns the walking direction and the entity together; changing only one would make the boss walk
// backwards.
void BOSS_1::Flip() {
    const bool wasRight = isFacingRight();
    _direction.x = -_direction.x;
    entity().setEulerAngles(rt::Vec3{0, wasRight ? 180.0f : 0.0f, 0});
}

void BOSS_1::LookAtPlayer() {
    const float x = entity().position().x;
    const float characterX = characterPosition().x;
    if ((isFacingRight() && x > characterX) || (!isFacingRight() && x < characterX)) Flip();
}

// Starts the clip but deals no damage: that is left to AnimMeleeAttack at the clip's key frame.
// The flag falls after one second whatever the clip's length, and FinishMeleeAttack is named in a
// string, so a rename must change both.
void BOSS_1::MeleeAttack() {
    isMeleeAttacking = true;
    ME_LastAttack = time().time;
    if (anim_) anim_->setTrigger(animMeleeAttackTrigger);
    invoke("FinishMeleeAttack", 1);
}

rt::Routine BOSS_1::IdleDelay(float min, float max) {
    moving = false;
    co_await rt::seconds(random().range(min, max));
    moving = true;
}

// Tests the reach again, so a character that has left the circle since the punch began is not
// hurt. The sound plays either way.
void BOSS_1::AnimMeleeAttack() {
    if (const rt::RaycastHit hit = punchReach())
        if (auto* target = hit.collider->entity().get<ICanTakeDamage>())
            target->TakeDamage(givePlayerDamage, {0, kPunchForceUp}, &entity(), rt::Vec3(hit.point, 0));
    SoundManager::PlaySfx(attackSound);
}

void BOSS_1::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!isPlaying || isDead || disapearing || isFlyingAttackPrepare) return;
    currentHealth -= damage;
    // Set before the bars are updated and die is called, so update and further hits already see a
    // dead boss.
    isDead = currentHealth <= 0;
    if (bossType == BOSSTYPE::BOSS) {
        if (BossHealthbar::Instance) BossHealthbar::Instance->UpdateHealth(static_cast<float>(currentHealth));
    } else if (auto* bar = healthBar ? healthBar->get<HealthBarEnemyNew>() : nullptr) {
        // This bar takes a fraction where the screen bar takes points: 125 left of 500 gives 0.25.
        bar->UpdateValue(static_cast<float>(currentHealth) / static_cast<float>(health));
    }
    if (isDead) {
        die();
        return;
    }
    // A punch under way gets no hit trigger, so the hurt clip does not cut it off before its key
    // frame.
    if (!isMeleeAttacking && anim_) anim_->setTrigger("hit");
    startRoutine(blink());
    SoundManager::PlaySfx(hurtSound, kHurtVolume);
}

rt::Routine BOSS_1::blink() {
    return hurtBlink(characterImage ? characterImage : rt::EntityRef(&entity()), blinking, whiteMaterial, objMat, isBlinking);
}

// Every Routine stops where it was: nothing of an attack may be left half done.
void BOSS_1::stopAttacks() {
    // Routines and pending calls go first, so none of them can raise a flag again after it is
    // cleared below. Cancelling also drops the pending FinishMeleeAttack, which is why
    // isMeleeAttacking is cleared by hand.
    stopAllRoutines();
    cancelInvoke();
    disapearing = isAttackSpeed = isSuperAttacking = isFallingObjectAttack = isFlyingAttack = isFlyingAttackPrepare = false;
    isTornadoAttacking = isBoomerangeAttacking = TA_allowSpawn = allowThrowObject = isMeleeAttacking = isBlinking = false;
    mulSpeed = 1;
    setGhostTrail(false);
    // A blink stopped midway cannot put the sprite's colour back itself.
    setTint(objMat);
    destroyBoomerang();
}

void BOSS_1::die() {
    // Must come before the finishing sequence or the delayed call is started, since it would
    // cancel those too.
    stopAttacks();
    if (anim_) anim_->setBool("isDead", true);
    BossBody::disableColliders(entity());
    if (deadBehavior == DEAD_BEHAIVIOR::FinishLevel) {
        startRoutine(BossFinishingSequence::run(*this, anim_, finishingSequence()));
        return;
    }
    if (anim_) anim_->setTrigger("die");
    invoke("DisableBoss", kPlainDeathDelay);
    SoundManager::PlaySfx(deadSound);
    entity().sendMessage("SpawnItem");  // an item spawner on the boss drops its treasure
}

void BOSS_1::DisableBoss() {
    SpawnSystemHelper::Spawn(world(), deadFX, entity().position());
}

BossFinishingSequence BOSS_1::finishingSequence() const {
    return {dieExplosionFX, dieExplosionSize, dieExplosionSound, nullptr, _eqTime, _eqSpeed, _eqSize};
}

// The character fell: whatever the boss was doing ends, so a continue meets it walking, not stuck in
// the air or spinning for good.
void BOSS_1::IGameOver() {
    if (isDead) return;  // its finishing sequence goes on
    stopAttacks();
    // Animator bools keep their value until they are changed, and the stopped routines can no
    // longer do that.
    if (anim_) {
        anim_->setBool("isFlying", false);
        anim_->setBool("isFlyingAttack", false);
        anim_->setBool("boomerangAttack", false);
    }
    // A stopped IdleDelay never turns moving back on, so it is done here; a boss whose fight has
    // not begun stays where it is.
    moving = isPlaying;
}

void BOSS_1::setGhostTrail(bool on) const {
    if (ghostSprite_) ghostSprite_->allowGhost = on;
}

void BOSS_1::setTint(rt::Color color) const {
    if (rt::SpriteRenderer* look = sprite()) look->color = color;
}

rt::SpriteRenderer* BOSS_1::sprite() const {
    return (characterImage ? characterImage.get() : &entity())->get<rt::SpriteRenderer>();
}

// Everything an attack makes comes from the scene's pool: the fight allocates nothing once it runs.
void BOSS_1::preloadAttacks() const {
    SpawnSystemHelper* pool = SpawnSystemHelper::instance;
    if (!pool) return;
    pool->PreloadIfMissing(spreadBullet, kPooledSpreads);
    // Five stones a throw make 15 copies; a count of 0 or less is taken as 1 and makes 3.
    pool->PreloadIfMissing(Stone, std::max(speadBullet, 1) * kThrowsInFlight);
    pool->PreloadIfMissing(SuperAttackBullet, attackTimes + 1);
    pool->PreloadIfMissing(fallingAttackBullet, kPooledRows);
    pool->PreloadIfMissing(TA_Tornado, std::max(TA_numberOfTornado, 1));
    pool->PreloadIfMissing(BA_bullet, 1);
    for (const rt::TemplateRef& fx : {FlyingAttackBeginFX, FlyingAttackEndFX, deadFX, dieExplosionFX})
        pool->PreloadIfMissing(fx, kPooledEffects);
}

// Forgetting the reference makes a second call harmless and keeps a copy that is reused later from
// being retired by mistake.
void BOSS_1::destroyBoomerang() {
    if (_BA_bullet) SpawnSystemHelper::Retire(*_BA_bullet);
    _BA_bullet = {};
}
