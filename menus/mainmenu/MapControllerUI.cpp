/*
 * Pages a wide strip of level buttons sideways by moving one rectangle. currentPos is the page and
 * newPosX the matching offset; SetCurrentWorld and turnPage change the two together, then
 * moveBlock applies the offset and refreshDots redraws the dots and arrows. Enabling the map jumps
 * straight to a page, while the arrow buttons go through a routine that waits for a fade, with
 * allowPressButton holding off a second turn meanwhile.
 */
#include "menus/mainmenu/MapControllerUI.h"

#include <algorithm>

#include "menus/mainmenu/MainMenu_Level.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"
#include "world/BlackScreenSprite.h"

namespace {

constexpr float fadeSeconds = 0.1f;  // each half of the black screen around a page turn
constexpr int unlockAllLevels = 1000;
const rt::Color dotColor{1, 1, 1, 0.5f};
const rt::Color currentDotColor{1, 235.0f / 255, 4.0f / 255, 1};
constexpr rt::Vec2 dotSize{28, 28};
constexpr rt::Vec2 currentDotSize{38, 38};

void setInteractable(const rt::EntityRef& ref, bool interactable) {
    if (auto* button = uiref::get<rt::Button>(ref)) button->interactable = interactable;
}

void styleDot(const rt::EntityRef& dot, rt::Color color, rt::Vec2 size) {
    if (auto* image = uiref::get<rt::Image>(dot)) image->color = color;
    if (auto* rect = uiref::get<rt::RectTransform>(dot)) rect->sizeDelta = size;
}

}  // namespace

void MapControllerUI::onEnable() {
    SoundManager::PlayMusic(music, true);
    rt::Log::warning("ON ENALBE");
    SetCurrentWorld(pageOf(GlobalValue::LevelHighest()));
}

// Level n sits on page (n - 1) / levelPerBlock + 1: the tenth level is the first page's last.
int MapControllerUI::pageOf(int level) const {
    // The max calls cover a 0 or negative setting, which would otherwise divide by zero or give
    // clamp an upper bound below its lower one. With 10 levels a page and 3 pages, level 11 gives
    // page 2 and level 1005 is held at page 3.
    return std::clamp((level - 1) / std::max(levelPerBlock, 1) + 1, 1, std::max(howManyBlocks, 1));
}

void MapControllerUI::start() { refreshDots(); }

rt::Entity* MapControllerUI::firstSelection() { return MainMenu_Level::highestOpenIn(entity()); }

void MapControllerUI::onDisable() {
    if (SoundManager::Instance) SoundManager::PlayMusic(SoundManager::Instance->musicsGame, true);
}

void MapControllerUI::SetCurrentWorld(int world) {
    currentPos = world - 1;
    // With a step of 720, world 3 gives currentPos 2 and an offset of -1440.
    newPosX = clampX(-step * static_cast<float>(currentPos));
    moveBlock();
    refreshDots();
}

void MapControllerUI::Next() {
    if (allowPressButton) startRoutine(turnPage(1));
}

void MapControllerUI::Pre() {
    if (allowPressButton) startRoutine(turnPage(-1));
}

rt::Routine MapControllerUI::turnPage(int pages) {
    allowPressButton = false;
    SoundManager::Click();
    // On the last page going forward, or the first going back, the buttons are released and no
    // fade starts. The comparison is exact, which holds for whole steps such as 720: -720 - 720 is
    // -1440 without rounding.
    if (newPosX == (pages > 0 ? lastPageX() : 0.0f)) {
        allowPressButton = true;
        co_return;
    }
    currentPos += pages;
    newPosX = clampX(newPosX - step * static_cast<float>(pages));
    if (BlackScreenSprite::instance) BlackScreenSprite::instance->Show(fadeSeconds);
    // The strip moves only after this wait, so the jump falls when the screen has had its time to
    // go black.
    co_await rt::seconds(fadeSeconds);
    moveBlock();
    if (BlackScreenSprite::instance) BlackScreenSprite::instance->Hide(fadeSeconds);
    refreshDots();
    allowPressButton = true;
}

void MapControllerUI::UnlockAllLevels() {
    GlobalValue::LevelHighest(GlobalValue::LevelHighest() + unlockAllLevels);
    // The level buttons read the highest level in their start, so the active scene is loaded again
    // to have them set up anew.
    if (auto* scenes = world().system<rt::SceneManager>()) scenes->loadScene(scenes->activeSceneIndex());
    SoundManager::Click();
}

float MapControllerUI::lastPageX() const { return -step * static_cast<float>(howManyBlocks - 1); }

// The inner min keeps the bounds in order when howManyBlocks is 0: lastPageX would then be +720
// for a step of 720, above the upper bound of 0.
float MapControllerUI::clampX(float x) const { return std::clamp(x, std::min(lastPageX(), 0.0f), 0.0f); }

void MapControllerUI::moveBlock() const {
    rt::Entity* block = BlockLevel.get();
    if (!block) return;
    if (auto* rect = block->get<rt::RectTransform>()) rect->anchoredPosition.x = newPosX;
    else block->setLocalPosition({newPosX, block->localPosition().y, block->localPosition().z});
}

void MapControllerUI::refreshDots() const {
    for (const rt::EntityRef& dot : Dots) styleDot(dot, dotColor, dotSize);
    // Dots may hold fewer entries than there are pages; a page without one highlights nothing.
    if (currentPos >= 0 && currentPos < static_cast<int>(Dots.size()))
        styleDot(Dots[static_cast<size_t>(currentPos)], currentDotColor, currentDotSize);
    setInteractable(btnNext, currentPos < howManyBlocks - 1);
    setInteractable(btnPre, currentPos > 0);
}
