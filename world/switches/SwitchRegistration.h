#pragma once

/// Registers the switches, gates, teleports and triggers with the type registry.
void registerSwitchBehaviours();
