/*
 * Polls for the character near a sign and reacts to the change between near and far. The start
 * hides the picture, the message and the configured control, then schedules a repeating check.
 * That check compares a physics overlap with the remembered state; on a change it fades the
 * picture and switches the message. Arriving also plays the sound, brings the control back and,
 * the first time, starts a second repeating call that keeps the item supplied.
 */
#include "menus/dialog/InformationSign.h"

#include "menus/MenuManager.h"
#include "player/ControllerInput.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/ItemType.h"
#include "world/MMFade.h"

namespace {
constexpr float kFirstCheck = 1;       // seconds after the start
constexpr float kCheckInterval = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBoxWidth = 1;
const rt::Vec2 kItemPush{0, 5};

void show(const rt::EntityRef& e, bool shown) {
    if (e) e->setActive(shown);
}
}  // namespace

void InformationSign::start() {
    showHelp();
    turnButton(false);
    rt::Entity* picture = spriteRenderer ? spriteRenderer.get() : &entity();
    if (rt::SpriteRenderer* sprite = picture->get<rt::SpriteRenderer>()) {
        // The configured colour has to be saved before the sprite is made transparent, since later
        // fades return to it. The transparent one keeps the same red, green and blue, so a fade
        // changes nothing but the alpha.
        oriColor = sprite->color;
        colorTransparent = {oriColor.r, oriColor.g, oriColor.b, 0};
        sprite->color = colorTransparent;
    }
    show(inforContainer, false);
    invokeRepeating("Check", kFirstCheck, kCheckInterval);
}

void InformationSign::Check() {
    if (!entity().activeInHierarchy()) return;
    // Repeated at each check, so a switch between touch and keyboard controls shows up without the
    // character having to move.
    showHelp();
    const bool near = playerNear();
    // Past this point the character has just arrived or just left. Without this return the fade
    // and the sound would start again ten times a second.
    if (near == playerInArea) return;
    playerInArea = near;
    fadeTo(near ? oriColor : colorTransparent);
    show(inforContainer, near);
    if (!near) return;
    SoundManager::PlaySfx(sound);
    // Leaving does not undo this: once the sign has been read, the control stays as it is.
    turnButton(true);
    // The flag is not cleared again, so coming back does not stack a second repeating call.
    // Supplying goes on after the character leaves.
    if (spawnItem && item && !isSpawning) {
        isSpawning = true;
        invokeRepeating("Spawn", 0, spawnDelay);
    }
}

void InformationSign::Spawn() {
    // An item that was switched off counts as gone, just like one that no longer exists. With a
    // delay of 2, an item taken 0.5 s after one call is replaced 1.5 s later, at the next call.
    if (currentItemAvailable && currentItemAvailable->activeInHierarchy()) return;
    const rt::Vec3 at = entity().position() + rt::Vec3{localOffset.x, localOffset.y, 0};
    rt::Entity* made = rt::instantiateOrLog(world(), *item, nullptr, at);
    // Stored even when null: a failed instantiation leaves nothing at hand, so the next call tries
    // again.
    currentItemAvailable = made;
    if (ItemType* thrown = made ? made->get<ItemType>() : nullptr) thrown->Init(true, kItemPush);
}

bool InformationSign::playerNear() const {
    rt::Physics* physics = world().system<rt::Physics>();
    // Without physics or a game manager nobody counts as near, so the sign stays hidden.
    if (!physics || !GameManager::Instance) return false;
    const rt::LayerMask mask = GameManager::Instance->playerLayer;
    const rt::Vec2 at = entity().position().xy();
    if (detectZone == DetectZone::Box) return physics->overlapBox(at, {kBoxWidth, detectHigh}, 0, mask) != nullptr;
    return physics->overlapCircle(at, radius, mask) != nullptr;
}

void InformationSign::turnButton(bool shown) const {
    ControllerInput* bridge = ControllerInput::Instance;
    if (!bridge) return;
    switch (activeButton) {
    case SetButton::Jump: bridge->TurnJump(shown); break;
    case SetButton::Weapon:
        // The weapon setting covers both attacks, so the two buttons are switched together.
        bridge->TurnRange(shown);
        bridge->TurnMelee(shown);
        break;
    case SetButton::Dash: bridge->TurnDash(shown); break;
    case SetButton::None: break;
    }
}

void InformationSign::showHelp() const {
    // The help for the controls in use: the touch one while the on-screen controls show.
    const MenuManager* menus = MenuManager::Instance;
    const bool touch = menus && menus->Controller && menus->Controller->activeInHierarchy();
    show(mobileTut, touch);
    show(windowsTut, !touch);
}

void InformationSign::fadeTo(rt::Color color) {
    rt::Entity* picture = spriteRenderer ? spriteRenderer.get() : &entity();
    rt::SpriteRenderer* sprite = picture ? picture->get<rt::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    // Walking in and out quickly can ask for a new fade before the last has ended. Left running,
    // the old routine would write its own colour to the same sprite.
    if (fade_) stopRoutine(fade_);
    fade_ = startRoutine(MMFade::FadeSpriteRenderer(sprite, kFadeSeconds, color));
}
