#pragma once
#include "menus/IAdResult.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The continue offer. Shown with lives to spare (or in a level of unlimited lives) it spends one
/// and continues at once; otherwise it stops time and counts down by frames, then ends the game.
/// The countdown runs at most once per level load: at its end the behaviour removes itself.
class Menu_AskSaveMe final : public rt::Behaviour, public IAdResult {
public:
    rt::EntityRef timerTxt;         ///< Text with the whole seconds left
    rt::EntityRef timerImage;       ///< Image whose fill shows the share left
    float timer = 3;                ///< countdown start, in countdown units
    float timerCountDown = 0;
    rt::EntityRef btnWatchVideoAd;  ///< Button of the video offer
    float timeStep = 0.02f;         ///< countdown per frame (time is stopped meanwhile)

    /// Pays the continue with coins.
    void SaveByCoin();
    /// Asks for a rewarded video; a success gives a life and continues.
    void WatchVideoAd();
    /// Resumes time and play at the checkpoint.
    void Continue();
    void AdsManager_AdResult(bool isSuccess, int rewarded) override;

    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    bool videoOffered() const;
    void timeOut();
};
