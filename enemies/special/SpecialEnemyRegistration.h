#pragma once

/// Registers the special enemies' behaviours; after the enemy core and the walker they build on.
void registerSpecialEnemyBehaviours();
