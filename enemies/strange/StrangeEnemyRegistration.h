#pragma once

/// Registers the strange enemies' behaviours; after the enemy core and the walker they build on.
void registerStrangeEnemyBehaviours();
