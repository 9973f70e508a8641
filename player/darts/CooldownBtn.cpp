/*
 * Shows the shade while DartButtonManager reports a dart in flight, and derives its fill from the
 * time since that flight was first seen.
 */
#include "player/darts/CooldownBtn.h"

#include <algorithm>

#include "player/darts/DartButtonManager.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/ui/Image.h"

void CooldownBtn::lateUpdate() {
    rt::Entity* e = shade.get();
    if (!e) return;
    const bool flying = DartButtonManager::Instance && DartButtonManager::Instance->isWorking;
    if (!flying) since_ = -1;
    else if (since_ < 0) since_ = time().time;
    if (e->activeSelf() != flying) e->setActive(flying);
    // With seconds at 0.4 the fill is 0.75 after 0.1 s and 0 from 0.4 s on; the 0.01 floor avoids
    // dividing by zero.
    if (auto* image = flying ? e->get<rt::Image>() : nullptr)
        image->fillAmount = std::clamp(1 - (time().time - since_) / std::max(seconds, 0.01f), 0.0f, 1.0f);
}
