/*
 * Makes the session's behaviour classes known to the global type registry, tying a text name to
 * each class and to chosen members of it. The one public function fetches the registry and hands
 * it to three helpers in turn, grouped as session, progress and sound. Each string repeats the C++
 * name beside it, but nothing here ties the two together: after renaming a member, decide whether
 * the text that data uses should change as well.
 */
#include "session/SessionRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "session/ChangeGameMusic.h"
#include "session/CharacterHolder.h"
#include "session/DefaultValue.h"
#include "session/DeleteAllSaves.h"
#include "session/GameFinishFlag.h"
#include "session/GameManager.h"
#include "session/GameMode.h"
#include "session/LevelManager.h"
#include "session/PlaySoundWhenObjMovingHelper.h"
#include "session/PlaySoundWhenPlayerInRange.h"
#include "session/ResetData.h"
#include "session/Sound3DObject.h"
#include "session/SoundManager.h"
#include "session/TriggerEvent.h"

namespace {

// Each add() opens a chain for one class, and the field() and operation() calls up to the
// semicolon belong to that class. Fields are given as pointers to data members, operations as
// pointers to member functions, so a wrong member name fails to compile while a wrong string does
// not.
void registerSession(rt::TypeRegistry& r) {
    r.add<GameManager>("GameManager")
        .field("State", &GameManager::State)
        .field("playerLayer", &GameManager::playerLayer)
        .field("enemyLayer", &GameManager::enemyLayer)
        .field("groundLayer", &GameManager::groundLayer)
        .field("continueCoinCost", &GameManager::continueCoinCost)
        .field("FloatingText", &GameManager::FloatingText)
        .field("currentCheckpoint", &GameManager::currentCheckpoint)
        .field("hasKey", &GameManager::hasKey)
        .field("hideGUI", &GameManager::hideGUI)
        .field("nextSceneName", &GameManager::nextSceneName)
        .field("isWatchingAd", &GameManager::isWatchingAd)
        .field("Point", &GameManager::Point)
        .field("MissionStarCollected", &GameManager::MissionStarCollected)
        .operation("StartGame", &GameManager::StartGame)
        .operation("GameOver", &GameManager::GameOver)
        .operation("Continue", &GameManager::Continue)
        .operation("GameFinish", &GameManager::GameFinish)
        .operation("FinishGame", &GameManager::FinishGame)
        .operation("UnlockLevel", &GameManager::UnlockLevel)
        .operation("ResetLevel", &GameManager::ResetLevel)
        .operation("SaveCheckPoint", &GameManager::SaveCheckPoint)
        .operation("AddPoint", &GameManager::AddPoint)
        .operation("AddBullet", &GameManager::AddBullet)
        .operation("PauseCamera", &GameManager::PauseCamera);
    r.add<LevelManager>("LevelManager").field("testLevelMap", &LevelManager::testLevelMap).field("Camera", &LevelManager::Camera);
    r.add<CharacterHolder>("CharacterHolder")
        .field("Characters", &CharacterHolder::Characters)
        .field("CharacterPicked", &CharacterHolder::CharacterPicked)
        .operation("GetPickedCharacter", &CharacterHolder::GetPickedCharacter);
    r.add<GameFinishFlag>("GameFinishFlag").field("sound", &GameFinishFlag::sound);
    // OnContactPlayer is virtual, so calling it through this pointer on a derived trigger runs the
    // derived version; the one in TriggerEvent itself does nothing.
    r.add<TriggerEvent>("TriggerEvent").operation("OnContactPlayer", &TriggerEvent::OnContactPlayer);
    r.add<GameMode>("GameMode")
        .field("showInfor", &GameMode::showInfor)
        .field("setFPS", &GameMode::setFPS)
        .field("setScreenResolution", &GameMode::setScreenResolution)
        .field("screenResolution", &GameMode::screenResolution)
        .field("useTimer", &GameMode::useTimer)
        .field("deltaTime", &GameMode::deltaTime)
        .field("facebookLink", &GameMode::facebookLink)
        .operation("OpenFacebook", &GameMode::OpenFacebook);
}

// DefaultValue exposes only data, while ResetData and DeleteAllSaves expose only operations that
// can be called by name.
void registerProgress(rt::TypeRegistry& r) {
    r.add<DefaultValue>("DefaultValue")
        .field("defaultLives", &DefaultValue::defaultLives)
        .field("defaultCoin", &DefaultValue::defaultCoin)
        .field("defaultBulletMax", &DefaultValue::defaultBulletMax)
        .field("defaultBullet", &DefaultValue::defaultBullet);
    r.add<ResetData>("ResetData").operation("Reset", &ResetData::Reset).operation("UnlockAll", &ResetData::UnlockAll);
    r.add<DeleteAllSaves>("DeleteAllSaves").operation("DeleteAll", &DeleteAllSaves::DeleteAll);
}

void registerSound(rt::TypeRegistry& r) {
    // musicAudio and soundFx are left out because awake() creates both sources and would overwrite
    // a loaded value. The static operations are plain functions and not members called on an
    // object, which leaves PauseMusic as the one operation here.
    r.add<SoundManager>("SoundManager")
        .field("beginSoundInMainMenu", &SoundManager::beginSoundInMainMenu)
        .field("musicsMenu", &SoundManager::musicsMenu)
        .field("musicMenuVolume", &SoundManager::musicMenuVolume)
        .field("musicsGame", &SoundManager::musicsGame)
        .field("musicsGameVolume", &SoundManager::musicsGameVolume)
        .field("musicFinishPanel", &SoundManager::musicFinishPanel)
        .field("swapGun", &SoundManager::swapGun)
        .field("soundPurchased", &SoundManager::soundPurchased)
        .field("soundUpgrade", &SoundManager::soundUpgrade)
        .field("soundNotEnoughCoin", &SoundManager::soundNotEnoughCoin)
        .field("soundClick", &SoundManager::soundClick)
        .field("soundGamefinish", &SoundManager::soundGamefinish)
        .field("soundGameover", &SoundManager::soundGameover)
        .operation("PauseMusic", &SoundManager::PauseMusic);
    r.add<ChangeGameMusic>("ChangeGameMusic")
        .field("gameMusic", &ChangeGameMusic::gameMusic)
        .field("isWorked", &ChangeGameMusic::isWorked);
    r.add<Sound3DObject>("Sound3DObject").field("loop3DSound", &Sound3DObject::loop3DSound);
    // The first three fields are inherited from ProximityLoopSound, which is abstract and has no
    // entry of its own here, so each subclass lists them again. A new setting in the base class
    // must be added to both chains. A loaded lastPos does not last: start() replaces it before the
    // first check.
    r.add<PlaySoundWhenObjMovingHelper>("PlaySoundWhenObjMovingHelper")
        .field("volume", &PlaySoundWhenObjMovingHelper::volume)
        .field("movingSound", &PlaySoundWhenObjMovingHelper::movingSound)
        .field("playDistancePlayer", &PlaySoundWhenObjMovingHelper::playDistancePlayer)
        .field("lastPos", &PlaySoundWhenObjMovingHelper::lastPos);
    // This class adds no data of its own, so the inherited settings are its whole list; soundScr
    // is omitted since start() creates it.
    r.add<PlaySoundWhenPlayerInRange>("PlaySoundWhenPlayerInRange")
        .field("volume", &PlaySoundWhenPlayerInRange::volume)
        .field("movingSound", &PlaySoundWhenPlayerInRange::movingSound)
        .field("playDistancePlayer", &PlaySoundWhenPlayerInRange::playDistancePlayer);
}

}  // namespace

// The helpers have internal linkage, so other files can reach them only through this function.
void registerSessionBehaviours() {
    rt::TypeRegistry& registry = rt::TypeRegistry::global();
    registerSession(registry);
    registerProgress(registry);
    registerSound(registry);
}
