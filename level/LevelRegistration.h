#pragma once

/// Registers every level-mechanics behaviour with the type registry: the moving platforms and their
/// parts, the traps and hazards, the pieces that give way or fall.
void registerLevelBehaviours();
