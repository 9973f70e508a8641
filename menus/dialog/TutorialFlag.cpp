/*
 * Opens the tutorial from a trigger region and then switches the region off. Entering and staying
 * both lead to the same attempt, so one that fails is repeated while the character remains inside.
 */
#include "menus/dialog/TutorialFlag.h"

#include "menus/dialog/Tutorial.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"

void TutorialFlag::start() {
    // A level played directly is a test level: it has no saved progress to remember a tutorial in.
    const bool seen = !tutorialName.empty() && rt::PrefsStore::instance().getInt(savedKey()) != 0;
    if (GlobalValue::levelPlaying < 0 || seen) disableRegion();
}

void TutorialFlag::tryOpen(rt::Collider& other) {
    if (shown_ || !GameManager::sessionPlaying() || !other.entity().get<Player>()) return;
    // Returns without using up the flag, so a later stay event can open it once the other tutorial
    // is closed.
    if (!Tutorial::Instance || Tutorial::Instance->isOpen()) return;
    Tutorial::Instance->Open(tutorialSprite);
    if (!tutorialName.empty()) rt::PrefsStore::instance().setInt(savedKey(), 1);
    disableRegion();
}

void TutorialFlag::disableRegion() {
    // Also blocks tryOpen directly, for a region whose collider is not a box.
    shown_ = true;
    if (auto* box = entity().get<rt::BoxCollider2D>()) box->setEnabled(false);
}
