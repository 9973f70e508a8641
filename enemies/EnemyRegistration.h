#pragma once

/// Registers the enemies' behaviours with the global type registry.
void registerEnemyBehaviours();
