#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

class PlayerGun;
class PlayerGrenade;

namespace rt {
class Text;
}

/// The HUD's counters: rounds of the held gun, grenades and lives, refreshed every frame.
class Menu_GUI final : public rt::Behaviour {
public:
    static Menu_GUI* Instance;

    rt::EntityRef bulletText, grenadeTxt, liveTxt;  ///< Texts

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static void show(const rt::EntityRef& label, int value, int& shown);
    static void show(const rt::EntityRef& label, const char* value);
    static rt::Text* textOf(const rt::EntityRef& label);
    template <class T> T* find(rt::EntityRef& cache) const;

    // The character's entities, found once and again only after the character is replaced.
    rt::EntityRef gunOwner_, grenadeOwner_;

    // The last numbers written, so steady play builds no strings.
    int bulletsShown_ = -1, grenadesShown_ = -1, livesShown_ = -1;
};
