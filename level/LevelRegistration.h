#pragma once

/// Registers every level-mechanics behaviour with the type registry: GiveDamageToPlayer, the moving
/// platforms and their parts.
void registerLevelBehaviours();
