#pragma once

/// Registers every behaviour class of the main menu scene (home panels, level map, worlds, splash
/// and loading screens) with its fields and named operations. Call once before loading data.
void registerMainMenuBehaviours();
