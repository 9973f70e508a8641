#pragma once
#include <string_view>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Value.h"
#include "session/IListener.h"
#include "session/ISessionInput.h"

namespace rt {
class Input;
}
class Player;

/// The bridge from the controls to the character: on-screen buttons call its operations, the
/// on-screen joystick writes its axes, and each frame it reads the keyboard keys of the scene's
/// DefaultValueKeyboard, the gamepad and the TV remote. While a menu has the UI selection the
/// keys it shares with the menus (Return, keypad Enter, pad A and B) are the menu's.
class ControllerInput final : public rt::Behaviour, public IListener, public ISessionInput {
public:
    /// The level scene's bridge; set when it is created, cleared when it goes.
    static ControllerInput* Instance;

    rt::EntityRef btnJump;        ///< on-screen jump button
    rt::EntityRef btnRange;       ///< on-screen shoot button
    rt::EntityRef btnDart;        ///< the HUD's skill button of the dart, pressed by the dart's controls
    rt::EntityRef btnPowerDart;   ///< the HUD's skill button of the powered darts
    rt::EntityRef rangeAttack;    ///< configured; the bridge does not use it
    float Horizontak = 0;         ///< the on-screen joystick's axes
    float Vertical = 0;
    bool shooting = false;        ///< the shoot control is held
    bool isMovingLeft = false;    ///< a move button is held
    bool isMovingRight = false;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    // The on-screen buttons' actions; the movement ones only while the level is being played.
    void MoveLeft();
    void MoveRight();
    void StopMove() override;
    void FallDown();
    void Jump();
    void JumpOff();
    /// Throws a grenade in any state.
    void ThrowGrenade();
    /// While the level is being played: the character throws a normal dart (when it has one), through
    /// the HUD's skill button when it is shown (the throw then waits for the button's dart to land).
    void ThrowDart();
    /// The same for a fan of powered darts (when it has some).
    void ThrowPowerDart();
    /// While the level is being played: the character swings its sword (the next cut of a combo).
    void Melee();
    void Shot(bool hold) { shooting = hold; }
    /// Shows or hides the on-screen jump and shoot buttons.
    void TurnJump(bool show);
    void TurnRange(bool show);
    void TurnMelee(bool) {}
    void TurnDash(bool) {}

    void setShooting(bool hold) override { shooting = hold; }

    /// The scene's character, found at the first frame; null when there is none or it is gone.
    ::Player* Player() const;

private:
    void readPause(const rt::Input& in);
    void readShoot(const rt::Input& in);
    void readJump(const rt::Input& in, bool menuKeys);
    /// While the level is being played: runs `operation` on the character's behaviours.
    void throwThrough(const rt::EntityRef& skillButton, bool power);
    void sendToCharacter(std::string_view operation, const rt::Value& arg = {});

    rt::EntityRef player_;  // a handle: the character may be replaced or destroyed
};
