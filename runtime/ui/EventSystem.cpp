#include "runtime/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/ui/CancelHandler.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/NavigationHandler.h"
#include "runtime/ui/Selectable.h"

namespace rt {

namespace {

// The open panel a selected entity belongs to, or null.
const Entity* focusScope(const Entity& e) {
    for (const Entity* p = &e; p; p = p->parent())
        if (p->get<FocusPanel>()) return p;
    return nullptr;
}

bool isInside(const Entity& e, const Entity& scope) {
    for (const Entity* p = &e; p; p = p->parent())
        if (p == &scope) return true;
    return false;
}

std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> list;
    return list;
}

constexpr float kAsideWeight = 2;  // how much a step across the arrow's way counts against a step along it
constexpr float kWidestAside = 3;  // steps aside per step ahead beyond which a button is not that way

Vec2 centre(const UiNode& n) { return n.topLeft + n.size * 0.5f; }

Vec2 screenSize() { return {static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())}; }

}  // namespace

EventSystem* EventSystem::current() { return enabledSystems().empty() ? nullptr : enabledSystems().back(); }

void EventSystem::onEnable() { enabledSystems().push_back(this); }

void EventSystem::onDisable() {
    auto& list = enabledSystems();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void EventSystem::start() {
    if (!selected_ && firstSelected) selected_ = firstSelected;
}

Entity* EventSystem::selected() const { return selectable(selected_.get()) ? selected_.get() : nullptr; }

void EventSystem::setSelected(Entity* entity) {
    noteLiveSelection();
    selected_ = entity;
}

void EventSystem::noteLiveSelection() {
    if (selected()) liveSelectionFrame_ = time().frameCount;
}

bool EventSystem::navigationInUse() const {
    return sendNavigationEvents && isActiveAndEnabled() && (selected() || liveSelectionFrame_ == time().frameCount);
}

void EventSystem::update() {
    noteLiveSelection();
    const Vec2 screen = screenSize();
    UiLayout::of(world()).refresh(screen);
    const Input* input = world().system<Input>();
    if (!input) return;
    for (const PointerEvent& p : input->pointerEvents())
        if (p.id >= 0 && p.id < static_cast<int>(pointers_.size())) handlePointer(p, screen);
    if (sendNavigationEvents) navigate(*input);
}

template <class Fn> void EventSystem::send(Entity* e, Fn fn) {
    if (!e) return;
    // By index: a handler may add behaviours to its entity.
    for (size_t i = 0; i < e->behaviours().size(); ++i) {
        Behaviour* b = e->behaviours()[i].get();
        if (auto* h = b->as<PointerHandler>(); h && b->isActiveAndEnabled()) fn(*h);
    }
}

Entity* EventSystem::handlerOf(Entity* hit) {
    for (Entity* e = hit; e; e = e->parent())
        for (const auto& b : e->behaviours())
            if (b->as<PointerHandler>() && b->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::handlePointer(const PointerEvent& p, Vec2 screen) {
    PointerState& s = pointers_[static_cast<size_t>(p.id)];
    const Vec2 pixel{p.position.x * screen.x / Input::kUiSize.x, p.position.y * screen.y / Input::kUiSize.y};
    UiPointerEvent e{p.id, p.position, s.pressPosition, p.position - s.position, pixel, s.pressed.get()};
    s.position = p.position;
    Entity* target = handlerOf(layout().hit(pixel));

    if (target != s.hovered.get()) {
        send(s.hovered.get(), [&](PointerHandler& h) { h.onPointerExit(e); });
        s.hovered = target;
        send(target, [&](PointerHandler& h) { h.onPointerEnter(e); });
    }
    switch (p.phase) {
    case PointerPhase::Down:
        s.pressed = target;
        s.pressPosition = p.position;
        e.pressPosition = p.position;
        e.pressed = target;
        send(target, [&](PointerHandler& h) { h.onPointerDown(e); });
        // A press selects what it presses and clears the selection over empty space; game controls
        // (not navigable) leave it alone.
        if (const Selectable* hit = selectable(target); !hit || hit->navigable) setSelected(hit ? target : nullptr);
        break;
    case PointerPhase::Move:
        if (Entity* pressed = s.pressed.get()) send(pressed, [&](PointerHandler& h) { h.onDrag(e); });
        break;
    case PointerPhase::Up: {
        Entity* pressed = s.pressed.get();
        s.pressed = {};
        send(pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
        if (pressed && pressed == target) send(pressed, [&](PointerHandler& h) { h.onPointerClick(e); });
        if (p.id != 0) {  // a lifted finger no longer hovers anything
            send(s.hovered.get(), [&](PointerHandler& h) { h.onPointerExit(e); });
            s.hovered = {};
        }
        break;
    }
    }
}

void EventSystem::navigate(const Input& input) {
    const auto pressed = [&](SDL_Scancode key, SDL_GameControllerButton button) { return input.getKeyDown(key) || input.getButtonDown(button); };
    if (pressed(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) move({-1, 0});
    else if (pressed(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) move({1, 0});
    else if (pressed(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP)) move({0, 1});
    else if (pressed(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) move({0, -1});
    if (input.getKeyDown(SDL_SCANCODE_RETURN) || input.getKeyDown(SDL_SCANCODE_KP_ENTER) || input.getButtonDown(SDL_CONTROLLER_BUTTON_A))
        if (Selectable* s = selectable(selected_.get()); s && s->isInteractable()) s->onSubmit();
    bool back = input.getButtonDown(SDL_CONTROLLER_BUTTON_B);
    for (SDL_Scancode key : cancelKeys) back = back || input.getKeyDown(key);
    if (back) cancel();
}

// The selection's own panel goes back first; with nothing selected (a click on empty space), the
// top-most open panel that can.
void EventSystem::cancel() {
    for (Entity* e = selected(); e; e = e->parent())
        if (cancelAt(*e)) return;
    if (selected()) return;
    for (auto it = layout().nodes().rbegin(); it != layout().nodes().rend(); ++it)
        if (cancelAt(*it->entity)) return;
}

// The selection's own panel may step its buttons its own way.
bool EventSystem::navigateAt(Entity& selected, Vec2 direction) {
    for (Entity* e = &selected; e; e = e->parent())
        for (const auto& b : e->behaviours())
            if (auto* h = b->as<NavigationHandler>(); h && b->isActiveAndEnabled() && h->navigate(selected, direction)) return true;
    return false;
}

bool EventSystem::cancelAt(Entity& e) {
    for (const auto& b : e.behaviours())
        if (auto* h = b->as<CancelHandler>(); h && b->isActiveAndEnabled() && h->cancel()) return true;
    return false;
}

Selectable* EventSystem::selectable(Entity* e) const {
    if (!e || !e->activeInHierarchy()) return nullptr;
    Selectable* s = e->get<Selectable>();
    return s && s->enabled() ? s : nullptr;
}

bool EventSystem::isTarget(const UiNode& n, const Selectable* current, const Entity* scope) const {
    const Selectable* s = selectable(n.entity);
    if (!s || s == current || !s->isInteractable() || !s->navigable) return false;
    // Scrolled or paged off the screen, a button cannot be seen: the arrows pass it by.
    const Vec2 c = centre(n), screen = screenSize();
    if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return false;
    return !scope || isInside(*n.entity, *scope);
}

void EventSystem::move(Vec2 direction) {
    Selectable* current = selectable(selected_.get());
    if (current && (current->onMove(direction) || navigateAt(current->entity(), direction))) return;
    const UiNode* from = current ? layout().find(current->entity()) : nullptr;
    // An open panel keeps the arrows among its own buttons, off whatever it covers.
    const Entity* scope = current ? focusScope(current->entity()) : nullptr;
    // Screen pixels have y down; the direction has y up.
    const Vec2 ahead{direction.x, -direction.y};
    Entity* best = nullptr;
    float bestDistance = 0;
    for (const UiNode& n : layout().nodes()) {
        if (!isTarget(n, current, scope)) continue;
        if (!from) {  // nothing selected yet: the first selectable there is
            best = n.entity;
            break;
        }
        const Vec2 v = centre(n) - centre(*from);
        const float along = Vec2::dot(v, ahead), aside = std::abs(v.x * ahead.y - v.y * ahead.x);
        // Level with it (within a pixel) or far more to the side than ahead is not that way.
        if (along < 1 || aside > kWidestAside * along) continue;
        // The nearest that way, a step aside counting as two ahead: a row stays a row, and a
        // button far off in a straight line loses to a near one a little aside.
        const float distance = along + kAsideWeight * aside;
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = n.entity;
        }
    }
    if (best) setSelected(best);
}

}  // namespace rt
