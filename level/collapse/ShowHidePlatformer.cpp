/*
 * A countdown steps `current` round the list, and each step rebuilds the visible pair from
 * scratch, whatever was active before.
 */
#include "level/collapse/ShowHidePlatformer.h"

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"

void ShowHidePlatformer::start() {
    current = 0;
    timer = showTime;
    ShowPlatformer(0);
}

void ShowHidePlatformer::update() {
    if (isStop || platformers.empty()) return;
    if (timer > 0) {
        timer -= time().deltaTime;
        return;
    }
    timer = showTime;
    current = (current + 1) % static_cast<int>(platformers.size());
    ShowPlatformer(current);
}

void ShowHidePlatformer::ShowPlatformer(int i) {
    const int count = static_cast<int>(platformers.size());
    if (i < 0 || i >= count) return;
    for (const rt::EntityRef& p : platformers)
        if (rt::Entity* e = p.get()) e->setActive(false);
    // Adding `count` keeps the remainder from going negative: with 4 platforms, i = 0 gives 3, so
    // the last is up with the first. A single platform is its own predecessor.
    const int previous = (i + count - 1) % count;
    for (int shown : {previous, i})
        if (rt::Entity* e = platformers[static_cast<size_t>(shown)].get()) e->setActive(true);
    if (rt::Entity* source = ASource.get())
        if (auto* audio = source->get<rt::AudioSource>()) audio->playOneShot(sound, 1);
}
