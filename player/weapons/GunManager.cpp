/*
 * Keeps the guns the character carries and which one is held, in a single instance that can
 * outlive a scene. listGun is the configured set, listGunPicked holds the carried guns, and
 * currentPos indexes the latter. The switching methods go through hold, which moves the position
 * and then passes the gun to the scene's PlayerGun. They match guns by gunID, so a pickup's own
 * GunTypeID can select the listed one.
 */
#include "player/weapons/GunManager.h"

#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGun.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

GunManager* GunManager::Instance = nullptr;

void GunManager::awake() {
    // A second manager destroys itself and leaves Instance alone; start and onDestroy compare
    // Instance so that it cannot disturb the first.
    if (Instance && Instance != this) {
        world().destroy(entity());
        return;
    }
    Instance = this;
    if (!entity().parent()) world().dontDestroyOnLoad(entity());
}

void GunManager::start() {
    if (Instance != this) return;
    // Every configured gun counts as carried until ResetPlayerCarryGun is called, which keeps only
    // those GlobalValue marks as picked.
    listGunPicked = listGun;
}

void GunManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

GunTypeID* GunManager::gunOf(const rt::EntityRef& ref) { return ref ? ref->get<GunTypeID>() : nullptr; }

void GunManager::AddGun(GunTypeID& gun, bool /*pickImmediately*/) { listGunPicked.emplace_back(&gun.entity()); }

void GunManager::RemoveGun(GunTypeID& gun) {
    for (auto it = listGunPicked.begin(); it != listGunPicked.end(); ++it)
        if (gunOf(*it) == &gun) {
            // Erasing invalidates the iterator, so the method returns at once and only the first
            // match is removed.
            listGunPicked.erase(it);
            return;
        }
}

void GunManager::ResetPlayerCarryGun() {
    listGunPicked.clear();
    for (const rt::EntityRef& ref : listGun)
        if (const GunTypeID* gun = gunOf(ref); gun && GlobalValue::isPicked(gun->gunType, gun->gunID))
            listGunPicked.push_back(ref);
    currentPos = 0;
}

void GunManager::AddBullet(int amount) {
    for (const rt::EntityRef& ref : listGunPicked)
        if (const GunTypeID* gun = gunOf(ref)) gun->bullet(gun->bullet() + amount);
}

void GunManager::ResetGunBullet() {
    for (const rt::EntityRef& ref : listGunPicked)
        if (GunTypeID* gun = gunOf(ref)) gun->ResetBullet();
}

GunTypeID* GunManager::getGunID() const {
    // The list can be emptied or shortened without currentPos following, so the index is checked
    // on each read.
    if (currentPos < 0 || static_cast<size_t>(currentPos) >= listGunPicked.size()) return nullptr;
    return gunOf(listGunPicked[static_cast<size_t>(currentPos)]);
}

void GunManager::NextGun() {
    if (listGunPicked.empty()) return;
    // With three guns and position 2, (2 + 1) % 3 gives 0, back to the first.
    hold((static_cast<size_t>(currentPos) + 1) % listGunPicked.size());
}

void GunManager::NextGun(const GunTypeID& gun) {
    // A gun already in hand is not set again, so no swap sound plays for it.
    if (const GunTypeID* held = getGunID(); held && held->gunID == gun.gunID) return;
    for (size_t i = 0; i < listGunPicked.size(); ++i)
        if (const GunTypeID* g = gunOf(listGunPicked[i]); g && g->gunID == gun.gunID) hold(i);
}

void GunManager::BackToDefaultGun() {
    if (listGunPicked.empty()) return;
    hold(0);
}

void GunManager::SetNewGunDuringGameplay(GunTypeID& gun) {
    GlobalValue::currentGunTypeID = &gun.entity();
    GunTypeID* match = nullptr;
    for (const rt::EntityRef& ref : listGun) {
        GunTypeID* g = gunOf(ref);
        if (!g || g->gunID != gun.gunID) continue;
        bool carried = false;
        for (const rt::EntityRef& picked : listGunPicked)
            if (GunTypeID* p = gunOf(picked); p && p->gunID == gun.gunID) {
                p->ResetBullet();
                carried = true;
            }
        if (!carried) listGunPicked.push_back(ref);
        match = g;
    }
    if (!match) return;
    // The listed copy outlives the pickup that named the gun.
    GlobalValue::currentGunTypeID = &match->entity();
    // The gun is in listGunPicked by now, carried before or pushed above, so NextGun can find it
    // by gunID.
    NextGun(*match);
    match->ResetBullet();
}

void GunManager::IGameOver() {
    const GunTypeID* special = gunOf(GlobalValue::currentGunTypeID);
    const GunTypeID* held = getGunID();
    // Only the position: the character is dead, and the next level start installs the gun.
    if (special && held && held->gunID == special->gunID) currentPos = 0;
}

void GunManager::hold(size_t index) {
    // The position moves even when the scene has no PlayerGun, so getGunID reports the new gun
    // either way.
    currentPos = static_cast<int>(index);
    GunTypeID* gun = getGunID();
    if (!gun) return;
    if (auto* character = world().findObjectOfType<PlayerGun>()) character->SetGun(*gun);
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->swapGun);
}
