#include "menus/dialog/CharacterHold.h"

#include "player/ControllerInput.h"
#include "player/Player.h"
#include "runtime/core/World.h"

void holdCharacter(rt::World& world, bool held) {
    Player* player = ControllerInput::Instance ? ControllerInput::Instance->Player() : world.findObjectOfType<Player>();
    if (!player || player->isDead) return;
    // Not playing: no jump, no shot; standing: no step, no turn (the steering is read every frame).
    player->velocity.x = 0;
    player->PausePlayer(held);
    player->forceStannding = held;
    if (!held && ControllerInput::Instance) ControllerInput::Instance->StopMove();
}
