/*
 * Keeps one CharacterHolder across scenes and resolves the stored pick to a template when it
 * awakes.
 */
#include "session/CharacterHolder.h"

#include "runtime/core/World.h"
#include "runtime/store/PrefsStore.h"
#include "session/GlobalValue.h"

CharacterHolder* CharacterHolder::Instance = nullptr;

void CharacterHolder::awake() {
    if (Instance && Instance != this) {
        world().destroy(entity());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(entity().root());
    GetPickedCharacter();
}

void CharacterHolder::onDestroy() {
    // A destroyed duplicate must not clear the pointer to the surviving holder.
    if (Instance == this) Instance = nullptr;
}

void CharacterHolder::GetPickedCharacter() {
    CharacterPicked = {};
    const int identity = rt::PrefsStore::instance().getInt(GlobalValue::ChoosenCharacterInstanceID, 0);
    // With three templates, identity 3 picks index 2, while 4 leaves the pick empty.
    if (identity >= 1 && identity <= static_cast<int>(Characters.size()))
        CharacterPicked = Characters[static_cast<size_t>(identity - 1)];
}
