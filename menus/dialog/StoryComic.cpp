/*
 * Runs a comic as one coroutine: music, a pause, the pages in order, a fade to black, then the
 * load of the next scene. Skipping stops that coroutine and joins the same path at the load. Both
 * ways meet in LoadScene, whose loading flag lets the load start once. A second coroutine then
 * waits for the load and feeds the progress display.
 */
#include "menus/dialog/StoryComic.h"

#include "menus/MenuManager.h"
#include "menus/dialog/TextTyper.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"
#include "world/BlackScreenUI.h"

namespace {
constexpr float kMusicVolume = 0.8f;
constexpr float kFadeSeconds = 2;

void show(const rt::EntityRef& e, bool shown) {
    if (e) e->setActive(shown);
}
}  // namespace

void StoryComic::start() { startRoutine(play()); }

rt::Routine StoryComic::play() {
    SoundManager::PlayMusic(backgroundMusic, kMusicVolume);
    show(textObj, false);
    show(LoadingObj, false);
    co_await rt::seconds(delay);
    show(textObj, true);
    for (const SceneData& page : sceneDatas) {
        showPage(page);
        // Waits the page's full time even if its caption is still typing. With a delay of 1 and
        // three pages of 3 s, the fade starts after 10 s.
        co_await rt::seconds(page.sceneLengthTime);
    }
    // With no black screen in the scene the load follows the last page at once.
    if (BlackScreenUI::instance) {
        BlackScreenUI::instance->Show(kFadeSeconds);
        co_await rt::seconds(kFadeSeconds);
    }
    LoadScene();
}

void StoryComic::showPage(const SceneData& page) const {
    if (TextTyper* caption = textTyper ? textTyper->get<TextTyper>() : nullptr) caption->Reset(page.message);
    if (rt::Animator* turner = anim ? anim->get<rt::Animator>() : nullptr) turner->setTrigger(animNextScene);
    SoundManager::PlaySfx(page.sound);
    // Nothing here resumes the music, so it stays paused for the pages that follow.
    if (page.stopBackgroundMusic && SoundManager::Instance) SoundManager::Instance->PauseMusic(true);
    show(page.activeObj, true);
}

void StoryComic::Skip() {
    if (loading_) return;
    // Has to come before LoadScene, which starts the load as a routine of this same behaviour;
    // stopped afterwards, the load would end along with the pages.
    stopAllRoutines();
    LoadScene();
}

void StoryComic::LoadScene() {
    if (loading_) return;  // a skip during the fade loads once
    loading_ = true;
    // Seen through or skipped, the comic is not shown again in this game.
    if (const auto* scenes = world().system<rt::SceneManager>()) GlobalValue::storySeen(scenes->activeSceneName(), true);
    show(LoadingObj, true);
    startRoutine(load());
}

rt::Routine StoryComic::load() {
    auto* scenes = world().system<rt::SceneManager>();
    if (!scenes) co_return;
    const auto progress = scenes->loadSceneAsync(nextSceneName);
    while (!progress->isDone) {
        MenuManager::showLoadProgress(progress->progress, slider, progressText);
        co_await rt::nextFrame();
    }
}
