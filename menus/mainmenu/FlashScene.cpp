/*
 * Asks for the banner, waits out the delay, then starts loading the scene and follows it frame by
 * frame until it is done. While the load runs, the loop updates the bar and hides the banner.
 */
#include "menus/mainmenu/FlashScene.h"

#include "menus/AdsService.h"
#include "menus/mainmenu/LoadingBar.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"

void FlashScene::start() {
    if (AdsService* ads = AdsService::find(world())) ads->ShowRectangleBanner();
    startRoutine(waitThenLoad());
}

rt::Routine FlashScene::waitThenLoad() {
    co_await rt::seconds(delay);
    auto* scenes = world().system<rt::SceneManager>();
    if (!scenes) {
        rt::Log::error("FlashScene: no scene manager to load \"" + sceneLoad + "\"");
        co_return;
    }
    // Kept in a member so that loading() can report it; the pointer is null until this line.
    loading_ = scenes->loadSceneAsync(sceneLoad);
    while (!loading_->isDone) {
        LoadingBar::show(loading_->progress, slider, progressText);
        if (AdsService* ads = AdsService::find(world())) ads->HideRectangleBanner();
        co_await rt::nextFrame();
    }
}
