#pragma once

namespace rt {
class World;
}

/// Holds the scene's character where it stands (no step, no turn, no jump, no shot) or lets it
/// play on. A dead character is left alone.
void holdCharacter(rt::World& world, bool held);
