/*
 * Stocks template copies under an inactive child of the owner and hands them out by template
 * address. reserve fills the stock, and take removes a copy from it or builds one when none is
 * left.
 */
#include "world/PreloadedCopies.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"

void PreloadedCopies::reserve(rt::Entity& owner, rt::TemplateRef tmpl, int count) {
    if (!tmpl) return;
    // The clamp matters because a negative count cast to size_t would become a huge size.
    copies_.reserve(copies_.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        rt::Entity* copy = rt::instantiateOrLog(owner.world(), *tmpl, &waitingRoom(owner));
        if (!copy) return;  // a broken template: its error is logged once, not count times
        copies_.push_back({tmpl.tmpl, copy->ref()});
    }
}

rt::Entity* PreloadedCopies::take(rt::Entity& owner, const rt::Template& tmpl, rt::Vec3 at) {
    rt::Entity* copy = nullptr;
    // Entries whose entity no longer exists are passed over, so a dead copy is never handed out.
    const auto unused = std::find_if(copies_.begin(), copies_.end(),
                                     [&tmpl](const Copy& c) { return c.tmpl == &tmpl && c.entity; });
    if (unused != copies_.end()) {
        copy = unused->entity.get();
        copies_.erase(unused);
    } else {
        copy = rt::instantiateOrLog(owner.world(), tmpl, &waitingRoom(owner));
    }
    if (!copy) return nullptr;
    // Switched off while still under the inactive parent, so that moving to the root can't bring
    // it to life before the caller has set it up.
    copy->setActive(false);
    copy->setParent(nullptr);
    copy->setPosition(at);
    copy->setEulerAngles({});
    return copy;
}

rt::Entity& PreloadedCopies::waitingRoom(rt::Entity& owner) {
    if (rt::Entity* room = waitingRoom_.get()) return *room;
    rt::Entity& room = owner.world().create("Preloaded copies", &owner);
    room.setActive(false);
    waitingRoom_ = room.ref();
    return room;
}
