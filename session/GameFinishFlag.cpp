/*
 * Ends the level when the character touches the flag, unless the session is missing or already
 * finished.
 */
#include "session/GameFinishFlag.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/ISessionCharacter.h"
#include "session/SoundManager.h"

namespace {
constexpr float flagVolume = 0.5f;
}

void GameFinishFlag::onTriggerEnter(rt::Collider& other) {
    GameManager* session = GameManager::Instance;
    if (!other.entity().get<ISessionCharacter>() || !session || session->State == GameState::Finish) return;
    session->GameFinish(0);
    if (auto* animator = entity().get<rt::Animator>()) animator->setBool("finish", true);
    SoundManager::PlaySfx(sound, flagVolume);
    // Destroys this behaviour and not its entity, so the flag stays in the scene with its
    // animator.
    world().destroy(*this);
}
