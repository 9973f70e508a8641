#pragma once

/// Registers every level-mechanics behaviour with the type registry.
void registerLevelBehaviours();
