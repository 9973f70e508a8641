#pragma once

/// Registers the bullets, grenades, melee, darts and guns with the behaviour registry.
void registerWeaponBehaviours();
