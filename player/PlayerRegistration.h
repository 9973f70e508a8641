#pragma once

/// Registers every behaviour of the character's movement and input with the type registry:
/// RaycastController, Controller2D, Player, ControllerInput, DefaultValueKeyboard, JoystickCustom.
void registerPlayerBehaviours();
