/*
 * Two operations change the saved progress and then load the active scene again, so that its
 * objects start over from the new values. The scene system may be absent; then only the stored
 * values change.
 */
#include "session/ResetData.h"

#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/store/PrefsStore.h"
#include "session/CharacterHolder.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

void ResetData::Reset() {
    rt::PrefsStore::instance().deleteAll();
    if (auto* scenes = world().system<rt::SceneManager>()) scenes->loadScene(scenes->activeSceneIndex());
    SoundManager::Click();
}

void ResetData::UnlockAll() {
    GlobalValue::UnlockAll();
    if (auto* scenes = world().system<rt::SceneManager>()) scenes->loadSceneAsync(scenes->activeSceneName());
    SoundManager::Click();
}

void ResetData::start() {
    if (CharacterHolder* holder = world().findObjectOfType<CharacterHolder>()) holder->GetPickedCharacter();
}
