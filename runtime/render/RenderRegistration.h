#pragma once

namespace rt {

/// Registers every drawing behaviour: SpriteRenderer, TileMapRenderer, LineRenderer,
/// ParticleEmitter, Camera.
void registerRenderBehaviours();

}  // namespace rt
