#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/ISessionHUD.h"

class PlayerGun;
class PlayerGrenade;

namespace rt {
class Text;
}

/// The HUD's counters: rounds of the held gun, grenades, darts and lives, refreshed every frame;
/// and the short notice, with a sound, when a throw finds its weapon empty.
class Menu_GUI final : public rt::Behaviour, public ISessionHUD {
public:
    static Menu_GUI* Instance;

    rt::EntityRef bulletText, grenadeTxt, liveTxt, dartTxt;  ///< Texts
    rt::EntityRef dartsEmpty, grenadesEmpty;  ///< Notices shown for a while when a throw finds none
    float emptyNoticeSeconds = 1.2f;          ///< how long a notice shows, game seconds
    const rt::AudioClip* soundEmpty = nullptr;

    void DartsEmpty() override;
    void GrenadesEmpty() override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static void show(const rt::EntityRef& label, int value, int& shown);
    static void show(const rt::EntityRef& label, const char* value);
    static rt::Text* textOf(const rt::EntityRef& label);
    template <class T> T* find(rt::EntityRef& cache) const;
    void showEmpty(const rt::EntityRef& notice);
    void hideEmptyNotices() const;

    // The character's entities, found once and again only after the character is replaced.
    rt::EntityRef gunOwner_, grenadeOwner_;

    // The last numbers written, so steady play builds no strings.
    int bulletsShown_ = -1, grenadesShown_ = -1, livesShown_ = -1, dartsShown_ = -1;
    float noticeEnds_ = 0;  // game time the empty notices hide again
};
