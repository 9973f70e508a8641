/*
 * Runs a scripted meeting as a pair of routines. Entering the region starts meet, which sets the
 * camera bounds, holds the character, pauses the music, hides the controls, may reveal a boss and
 * then opens the dialogue panel. As the panel closes it calls FinishDialog, which starts
 * afterDialogue to release the character and bring back music and controls. isTalking stays true
 * from entry to the end of that second routine and keeps another meeting from starting. The camera
 * bounds are not put back here.
 */
#include "menus/dialog/DialogUITrigger.h"

#include <algorithm>

#include "menus/MenuManager.h"
#include "menus/dialog/CharacterHold.h"
#include "menus/dialog/DialogManager.h"
#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"

namespace {
constexpr float kDetectVolume = 0.8f;
constexpr float kPanSeconds = 1;
constexpr float kBossRevealSeconds = 2;
constexpr float kBossStartDelay = 1;

void showControls(bool show) {
    MenuManager* menus = MenuManager::Instance;
    if (!menus) return;
    menus->TurnController(show);
    menus->TurnGUI(show);
}
}  // namespace

void DialogUITrigger::start() {
    if (hideBossOnStart && bossObject) bossObject->setActive(false);
}

void DialogUITrigger::onTriggerEnter(rt::Collider& other) {
    // isTalk stays true after the first meeting, so a later entry needs canTalkAgain.
    if (!other.entity().get<Player>() || isTalking || (isTalk && !canTalkAgain)) return;
    // One dialogue at a time: a meeting that could not open would hold the character for good.
    if (!DialogManager::Instance || DialogManager::Instance->isWorking) return;
    isTalking = true;
    startRoutine(meet());
}

rt::Routine DialogUITrigger::meet() {
    SoundManager::PlaySfx(soundDetectPlayer, kDetectVolume);
    CameraFollow* camera = CameraFollow::Instance;
    const float x = entity().position().x;
    // A region at x = 20 with the default limits 3 and 7 gives bounds of 17 and 27.
    if (camera && setCameraLimitMin) camera->_min.x = x - limitLeftPos;
    if (camera && setCameraLimitMax) camera->_max.x = x + limitRightPos;
    holdCharacter(world(), true);
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(true);
    showControls(false);
    if (camera && setCameraLimitMin) co_await panCamera(camera->_min.x);
    if (hideBossOnStart && bossObject) {
        bossObject->setActive(true);
        if (showBossEffect) rt::instantiateOrLog(world(), *showBossEffect, nullptr, bossObject->position());
        SoundManager::PlaySfx(bossVisibleSound);
        co_await rt::seconds(kBossRevealSeconds);
    }
    isTalk = true;
    DialogManager* panel = DialogManager::Instance;
    // Chosen before isFirstTalk is cleared. Later meetings fall back to the first lines when there
    // are no others.
    const std::vector<Dialogs>& lines = isFirstTalk || talkAgainDialogs.empty() ? dialogs : talkAgainDialogs;
    isFirstTalk = false;
    if (panel) panel->StartDialog(lines, &entity(), disableWhenDone, isFinishLevel, hideSmallFaceIcon, this);
    else FinishDialog();
}

rt::Routine DialogUITrigger::panCamera(float leftBound) {
    CameraFollow* camera = CameraFollow::Instance;
    if (!camera) co_return;
    camera->isFollowing = false;
    const rt::Vec3 from = camera->entity().position();
    // The camera's centre sits half a view right of the bound: bound 17 and half-width 8 give x =
    // 25.
    const rt::Vec3 to{leftBound + camera->CameraHalfWidth(), from.y, from.z};
    for (float t = 0; t < 1;) {
        co_await rt::nextFrame();
        // The camera may have been replaced during the wait, and the old pointer must not be used
        // then.
        if (CameraFollow::Instance != camera) co_return;
        // Capped so a long frame lands exactly on the target: 0.9 + 0.3 becomes 1, not 1.2.
        t = std::min(1.0f, t + time().deltaTime / kPanSeconds);
        camera->entity().setPosition(from + (to - from) * t);
    }
    camera->isFollowing = true;
}

void DialogUITrigger::FinishDialog() { startRoutine(afterDialogue()); }

rt::Routine DialogUITrigger::afterDialogue() {
    const ::Player* player = world().findObjectOfType<::Player>();
    if (givePlayerAKey && !isGaveAKey && keyItem && player) {
        // Remembered so that a repeated talk hands out no second key.
        isGaveAKey = true;
        rt::instantiateOrLog(world(), *keyItem, nullptr, player->entity().position());
    }
    if (activeBoss) {
        co_await rt::seconds(kBossStartDelay);
        if (rt::Entity* boss = bossObject.get()) boss->sendMessage("Play");  // any boss, by its operation's name
    }
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(false);
    if (changeMusic && music) SoundManager::PlayMusic(music, musicVolume);
    holdCharacter(world(), false);
    showControls(true);
    isTakingFinish = true;
    isTalking = false;
    // Kept last, because hiding the entity stops its routines, this one included.
    if (disableWhenDone) entity().setActive(false);
}
