#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/SelectionSource.h"

/// The paged level map: pages of `levelPerBlock` level buttons side by side in `BlockLevel`, one
/// dot per page, and next/previous buttons that turn a page behind a short black-screen fade. It
/// opens on the page of the highest unlocked level, with that level's button selected.
class MapControllerUI final : public rt::Behaviour, public rt::SelectionSource {
public:
    rt::EntityRef BlockLevel;  ///< the rectangle holding every page
    int howManyBlocks = 3;     ///< pages
    float step = 720;          ///< page width, UI units
    int levelPerBlock = 10;
    std::vector<rt::EntityRef> Dots;  ///< one image per page
    float newPosX = 0;         ///< where BlockLevel goes, UI units
    int currentPos = 0;        ///< the page shown, from 0
    const rt::AudioClip* music = nullptr;
    rt::EntityRef btnNext, btnPre;
    bool allowPressButton = true;  ///< false while a page turns

    /// Shows page `world` (from 1) at once.
    void SetCurrentWorld(int world);
    /// Turns to the next page (ignored while a page turns).
    void Next();
    /// Turns to the previous page (ignored while a page turns).
    void Pre();
    /// Developer button: unlocks every level and reloads the menu.
    void UnlockAllLevels();

    rt::Entity* firstSelection() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    rt::Routine turnPage(int pages);
    int pageOf(int level) const;
    float lastPageX() const;
    float clampX(float x) const;
    void moveBlock() const;
    void refreshDots() const;
};
