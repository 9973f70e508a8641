#pragma once

/// Registers every behaviour class of the world's objects and effects, with its fields and named
/// operations. Call once before loading data.
void registerWorldBehaviours();
