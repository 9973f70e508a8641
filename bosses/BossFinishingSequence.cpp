/*
 * Plays out a boss's death as one timed Routine, from silencing the music to ending the level. run
 * does the one-off steps and the waits, and calls explodeOnce for each burst. With the constants
 * below it takes about 4.5 seconds: 1 quiet, 1.5 for the first three explosions and 2 for the last
 * four.
 */
#include "bosses/BossFinishingSequence.h"

#include "menus/MenuManager.h"
#include "player/ControllerInput.h"
#include "player/camera/CameraPlay.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/BlackScreenUI.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kQuietBeforeExplosions = 1;  // seconds
constexpr float kExplosionGap = 0.5f;        // seconds
constexpr int kExplosionsBeforeFlash = 3;
constexpr int kExplosionsAfterFlash = 4;
constexpr float kFlashIn = 2;                // seconds
constexpr float kFlashOut = 1;               // seconds
constexpr int kFinishDelay = 1;              // seconds from the last explosion to the level's end

void explodeOnce(rt::Behaviour& boss, const BossFinishingSequence& how) {
    // Spreads to both sides but only upwards from the boss's position: a size of (2, 3) gives x
    // from -2 to 2 and y from 0 to 3.
    const rt::Vec3 at = boss.entity().position() + rt::Vec3{boss.random().range(-how.explosionSize.x, how.explosionSize.x),
                                                            boss.random().range(0.0f, how.explosionSize.y), 0};
    SpawnSystemHelper::Spawn(boss.world(), how.explosionFX, at);
    SoundManager::PlaySfx(how.explosionSound);
    CameraPlay::EarthQuakeShake(how.eqTime, how.eqSpeed, how.eqSize);
}

}  // namespace

// The settings are taken by value so the Routine keeps its own copy across the waits; the boss is
// a reference and must live until the end.
rt::Routine BossFinishingSequence::run(rt::Behaviour& boss, rt::Animator* anim, BossFinishingSequence how) {
    if (SoundManager* sound = SoundManager::Instance) sound->PauseMusic(true);
    SoundManager::PlaySfx(how.deadSound);
    if (anim) anim->setEnabled(false);
    if (GameManager::Instance) GameManager::Instance->MissionStarCollected = 3;
    if (ControllerInput::Instance) ControllerInput::Instance->StopMove();
    if (MenuManager::Instance) {
        MenuManager::Instance->TurnController(false);
        MenuManager::Instance->TurnGUI(false);
    }
    co_await rt::seconds(kQuietBeforeExplosions);
    for (int i = 0; i < kExplosionsBeforeFlash; ++i) {
        explodeOnce(boss, how);
        co_await rt::seconds(kExplosionGap);
    }
    // The flash takes 2 seconds to come in, the same as the four explosions that follow, so Hide
    // starts as it is complete.
    if (BlackScreenUI::instance) BlackScreenUI::instance->Show(kFlashIn, rt::Color{1, 1, 1, 1});
    for (int i = 0; i < kExplosionsAfterFlash; ++i) {
        explodeOnce(boss, how);
        co_await rt::seconds(kExplosionGap);
    }
    if (BlackScreenUI::instance) BlackScreenUI::instance->Hide(kFlashOut);
    if (GameManager::Instance) GameManager::Instance->GameFinish(kFinishDelay);
    // Done last, since this Routine belongs to the boss being switched off.
    boss.entity().setActive(false);
}
