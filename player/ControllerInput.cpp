/*
 * Turns keyboard, gamepad and TV remote input into actions of the player character. On each update
 * the pause control is read first, then held movement and the shooting state are passed on, and
 * last the other controls are read. Moves and jumps call the character directly, while weapons and
 * menus are reached by operation name. The movement flags and the shooting state last from frame
 * to frame until something clears them.
 */
#include "player/ControllerInput.h"

#include <SDL.h>

#include "player/DefaultValueKeyboard.h"
#include "player/LevelPlaying.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/ui/EventSystem.h"
#include "session/GameManager.h"
#include "session/ISessionMenus.h"

namespace {

// The gamepad and the TV remote reach the same actions as the keyboard keys.
constexpr SDL_GameControllerButton kPadJump = SDL_CONTROLLER_BUTTON_A;
constexpr SDL_GameControllerButton kPadShot = SDL_CONTROLLER_BUTTON_X;
constexpr SDL_GameControllerButton kPadThrow = SDL_CONTROLLER_BUTTON_B;
constexpr SDL_GameControllerButton kPadDart = SDL_CONTROLLER_BUTTON_Y;
constexpr SDL_GameControllerButton kPadPowerDart = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
constexpr SDL_GameControllerButton kPadMelee = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
constexpr SDL_GameControllerButton kPadPause = SDL_CONTROLLER_BUTTON_START;
// Both keys also confirm in menus, so readJump() leaves them out while a menu has the selection.
constexpr SDL_Scancode kRemoteJump[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
constexpr SDL_Scancode kRemotePause = SDL_SCANCODE_AC_BACK;

/// One action's controls: a configured key, a pad button and remote keys.
struct Control {
    // The defaults stand for "not assigned", so Control{key} describes an action with a keyboard
    // key alone.
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    const SDL_Scancode* remote = nullptr;
    int remoteCount = 0;

    bool pressed(const rt::Input& in) const {
        bool any = in.getKeyDown(key) || in.getButtonDown(button);
        for (int i = 0; i < remoteCount; ++i) any = any || in.getKeyDown(remote[i]);
        return any;
    }
    // One control going up is enough, even if another control of the same action is still down.
    bool released(const rt::Input& in) const {
        bool any = in.getKeyUp(key) || in.getButtonUp(button);
        for (int i = 0; i < remoteCount; ++i) any = any || in.getKeyUp(remote[i]);
        return any;
    }
};

// Takes a pointer to member, so one function serves each configurable key; without a
// DefaultValueKeyboard instance the key is SDL_SCANCODE_UNKNOWN.
SDL_Scancode configured(SDL_Scancode DefaultValueKeyboard::*key) {
    return DefaultValueKeyboard::Instance ? DefaultValueKeyboard::Instance->*key : SDL_SCANCODE_UNKNOWN;
}

ISessionMenus* menus() { return GameManager::Instance ? GameManager::Instance->menuManager() : nullptr; }

/// While a menu has the selection, Return, keypad Enter and the pad's A and B work the menu.
bool menuHasTheKeys() {
    const rt::EventSystem* events = rt::EventSystem::current();
    return events && events->navigationInUse();
}

}  // namespace

ControllerInput* ControllerInput::Instance = nullptr;

void ControllerInput::awake() { Instance = this; }

void ControllerInput::onEnable() {
    // StopMove() acts only while a level is playing, so without a GameManager there is nothing to
    // stop yet.
    if (GameManager::Instance) StopMove();
}

void ControllerInput::start() {
    // The leading :: is needed because this class has a method called Player, which hides the
    // type's name here.
    const ::Player* found = world().findObjectOfType<::Player>();
    if (found) player_ = &found->entity();
    else rt::Log::error("There are no Player character on scene");
}

::Player* ControllerInput::Player() const {
    // Looked up again on each call instead of keeping a Player pointer; callers must handle null,
    // which means there is no character to act on.
    rt::Entity* e = player_.get();
    return e ? e->get<::Player>() : nullptr;
}

void ControllerInput::update() {
    const rt::Input* in = world().system<rt::Input>();
    if (in) readPause(*in);
    // Repeats the move each frame while its flag is set. Right is tested first, so it wins if both
    // flags are set.
    if (isMovingRight) MoveRight();
    else if (isMovingLeft) MoveLeft();
    // The gun answers Shoot once the character carries its weapons.
    if (::Player* p = Player()) p->entity().sendMessage("Shoot", shooting);  // the guns are behaviours of their own
    // The lines above need no input system: movement and the Shoot message go on with the last
    // known state. A shot pressed below therefore reaches the gun on the next update.
    if (!in) return;
    // Asked once per frame, so that throwing and jumping follow the same answer.
    const bool menuKeys = menuHasTheKeys();
    readShoot(*in);
    readJump(*in, menuKeys);
    const SDL_Scancode throwKey = configured(&DefaultValueKeyboard::keyThrow);
    // Pad B belongs to the menu while it has the selection; the configured keyboard key still
    // throws.
    if ((menuKeys ? Control{throwKey} : Control{throwKey, kPadThrow}).pressed(*in)) ThrowGrenade();
    if (Control{configured(&DefaultValueKeyboard::keyDart), kPadDart}.pressed(*in)) ThrowDart();
    if (Control{configured(&DefaultValueKeyboard::keyPowerDart), kPadPowerDart}.pressed(*in)) ThrowPowerDart();
    if (Control{configured(&DefaultValueKeyboard::keyMelee), kPadMelee}.pressed(*in)) Melee();
}

void ControllerInput::onDisable() {
    // Calls the character directly rather than through this class's StopMove(), whose level check
    // could return early and leave the flags set.
    if (::Player* p = Player()) p->StopMove();
    isMovingLeft = isMovingRight = false;
}

void ControllerInput::onDestroy() {
    // Another instance may have taken over in its awake(); destroying this one must not clear that
    // one's registration.
    if (Instance == this) Instance = nullptr;
}

void ControllerInput::MoveLeft() {
    ::Player* p = Player();
    if (!levelPlaying() || !p) return;
    p->MoveLeft();
    // Set only after the move was accepted; update() then repeats it until StopMove() or
    // onDisable() clears the flag.
    isMovingLeft = true;
}

void ControllerInput::MoveRight() {
    ::Player* p = Player();
    if (!levelPlaying() || !p) return;
    p->MoveRight();
    isMovingRight = true;
}

void ControllerInput::StopMove() {
    ::Player* p = Player();
    if (!levelPlaying() || !p) return;
    p->StopMove();
    isMovingLeft = isMovingRight = false;
}

void ControllerInput::FallDown() {
    if (::Player* p = Player(); p && levelPlaying()) p->FallDown();
}

void ControllerInput::Jump() {
    if (::Player* p = Player(); p && levelPlaying()) p->Jump();
}

void ControllerInput::JumpOff() {
    if (::Player* p = Player(); p && levelPlaying()) p->JumpOff();
}

void ControllerInput::ThrowGrenade() {
    if (::Player* p = Player()) p->entity().sendMessage("ThrowGrenade");
}

void ControllerInput::ThrowDart() { throwThrough(btnDart, false); }

void ControllerInput::ThrowPowerDart() { throwThrough(btnPowerDart, true); }

// The skill button is pressed by name, so the bridge needs none of its code; a level that hides
// the HUD throws at once.
void ControllerInput::throwThrough(const rt::EntityRef& skillButton, bool power) {
    rt::Entity* button = skillButton.get();
    // A visible skill button takes the press alone: it gets the click, or nothing happens if no
    // level is playing. The direct throw below is only for a missing or hidden button.
    if (button && button->activeInHierarchy()) {
        if (levelPlaying()) button->sendMessage("OnClick");
        return;
    }
    // The argument tells the two throws apart: false for the dart, true for the power dart.
    sendToCharacter("Fire", power);
}

void ControllerInput::Melee() { sendToCharacter("Attack"); }

void ControllerInput::sendToCharacter(std::string_view operation, const rt::Value& arg) {
    // The darts and the sword are weapons of their own on the character, reached by name.
    if (::Player* p = Player(); p && levelPlaying()) p->entity().sendMessage(operation, arg);
}

void ControllerInput::TurnJump(bool show) {
    if (btnJump) btnJump->setActive(show);
}

void ControllerInput::TurnRange(bool show) {
    if (btnRange) btnRange->setActive(show);
}

void ControllerInput::readPause(const rt::Input& in) {
    // The final 1 is the number of remote keys and must match what the pointer refers to, here a
    // single scancode.
    const Control pause{configured(&DefaultValueKeyboard::keyPause), kPadPause, &kRemotePause, 1};
    if (!pause.pressed(in)) return;
    // Pausing belongs to the in-level menus, reached by name so the bridge needs none of their code.
    if (auto* m = dynamic_cast<rt::Behaviour*>(menus())) m->call("Pause");
}

void ControllerInput::readShoot(const rt::Input& in) {
    const Control shot{configured(&DefaultValueKeyboard::keyShot), kPadShot};
    // Changes only on a press or a release, so between them the state holds and update() keeps
    // sending it. A press wins if both come in one frame.
    if (shot.pressed(in)) shooting = true;
    else if (shot.released(in)) shooting = false;
}

void ControllerInput::readJump(const rt::Input& in, bool menuKeys) {
    const SDL_Scancode key = configured(&DefaultValueKeyboard::keyJump);
    // The same choice of controls serves press and release: the press starts the jump and the
    // release calls JumpOff().
    const Control jump = menuKeys ? Control{key} : Control{key, kPadJump, kRemoteJump, 2};
    if (jump.pressed(in)) Jump();
    else if (jump.released(in)) JumpOff();
}
