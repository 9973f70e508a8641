/*
 * Polls the held gun, the grenades and the saved totals every frame, and rewrites a numeric label
 * only when its value differs from the last one written. The entities carrying the gun and grenade
 * components are cached, and searched for again when the cached one no longer yields its
 * component. The empty notices are raised from outside through the two override calls; both share
 * one end time, which update compares with game time.
 */
#include "menus/Menu_GUI.h"

#include <climits>
#include <string>

#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGrenade.h"
#include "player/weapons/PlayerGun.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

Menu_GUI* Menu_GUI::Instance = nullptr;

void Menu_GUI::awake() { Instance = this; }

void Menu_GUI::start() { hideEmptyNotices(); }

void Menu_GUI::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Menu_GUI::update() {
    const auto* gun = find<PlayerGun>(gunOwner_);
    const GunTypeID* held = gun ? gun->gunTypeID : nullptr;
    if (held && held->unlimitedBullet) {
        show(bulletText, "-/-");
        // No real count equals INT_MIN, so the next gun with counted rounds rewrites the label: 12
        // is compared with INT_MIN and replaces "-/-".
        bulletsShown_ = INT_MIN;
    } else if (held) {
        show(bulletText, held->bullet(), bulletsShown_);
    }
    if (const auto* grenades = find<PlayerGrenade>(grenadeOwner_)) show(grenadeTxt, grenades->grenadeRemaining, grenadesShown_);
    show(liveTxt, GlobalValue::SaveLives(), livesShown_);
    show(dartTxt, GlobalValue::Bullets(), dartsShown_);
    if (noticeEnds_ > 0 && time().time >= noticeEnds_) {
        noticeEnds_ = 0;
        hideEmptyNotices();
    }
}

void Menu_GUI::DartsEmpty() { showEmpty(dartsEmpty); }

void Menu_GUI::GrenadesEmpty() { showEmpty(grenadesEmpty); }

void Menu_GUI::showEmpty(const rt::EntityRef& notice) {
    SoundManager::PlaySfx(soundEmpty);
    if (rt::Entity* e = notice.get()) e->setActive(true);
    // The end time is shared: notices raised at 10.0 and 10.5 with 1.2 seconds both hide at 11.7.
    noticeEnds_ = time().time + emptyNoticeSeconds;
}

void Menu_GUI::hideEmptyNotices() const {
    for (const rt::EntityRef* notice : {&dartsEmpty, &grenadesEmpty})
        if (rt::Entity* e = notice->get()) e->setActive(false);
}

template <class T> T* Menu_GUI::find(rt::EntityRef& cache) const {
    if (rt::Entity* owner = cache.get())
        if (T* found = owner->get<T>()) return found;
    T* found = world().findObjectOfType<T>();
    // A failed search clears the cache, so the next call searches the world again.
    cache = found ? &found->entity() : nullptr;
    return found;
}

rt::Text* Menu_GUI::textOf(const rt::EntityRef& label) {
    rt::Entity* e = label.get();
    return e ? e->get<rt::Text>() : nullptr;
}

void Menu_GUI::show(const rt::EntityRef& label, int value, int& shown) {
    if (value == shown) return;
    shown = value;
    if (rt::Text* text = textOf(label)) text->text = std::to_string(value);
}

void Menu_GUI::show(const rt::EntityRef& label, const char* value) {
    if (rt::Text* text = textOf(label)) text->text = value;
}
