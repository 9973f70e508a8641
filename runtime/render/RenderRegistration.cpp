/*
 * Describes the drawing behaviours to the global TypeRegistry, binding a text name to each type
 * and to the members listed for it. The names are string literals apart from the C++ identifiers,
 * so renaming a member leaves its registered name as it was.
 */
#include "runtime/render/RenderRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "runtime/render/Camera.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/ParticleEmitter.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/TileMapRenderer.h"

namespace rt {

void registerRenderBehaviours() {
    // Taken by reference, so that the entries land in the shared registry and not in a local copy.
    auto& r = TypeRegistry::global();
    // The layer is registered as it stands and not checked here: SortingLayers::index resolves a
    // drawable's layer name when the world is drawn, and sortingOrder decides within that layer.
    r.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("textureOffset", &SpriteRenderer::textureOffset)
        .field("sortingLayer", &SpriteRenderer::sortingLayer)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
    r.add<TileMapRenderer>("TileMapRenderer")
        .field("width", &TileMapRenderer::width)
        .field("height", &TileMapRenderer::height)
        .field("data", &TileMapRenderer::data)
        .field("tilesets", &TileMapRenderer::tilesets)
        .field("tileSize", &TileMapRenderer::tileSize)
        .field("color", &TileMapRenderer::color)
        .field("sortingLayer", &TileMapRenderer::sortingLayer)
        .field("sortingOrder", &TileMapRenderer::sortingOrder);
    r.add<LineRenderer>("LineRenderer")
        .field("points", &LineRenderer::points)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("texture", &LineRenderer::texture)
        .field("numCornerVertices", &LineRenderer::numCornerVertices)
        .field("sortingLayer", &LineRenderer::sortingLayer)
        .field("sortingOrder", &LineRenderer::sortingOrder);
    // The emitter also registers methods, and Emit takes a count where the other three take
    // nothing. Its pool, live count and carried fraction stay unregistered, being running state.
    // The two sorting members come from its base class, and since the emitter is sorted as one
    // drawable, all its particles share one place in the drawing order.
    r.add<ParticleEmitter>("ParticleEmitter")
        .field("emitting", &ParticleEmitter::emitting)
        .field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("rate", &ParticleEmitter::rate)
        .field("burst", &ParticleEmitter::burst)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speed", &ParticleEmitter::speed)
        .field("direction", &ParticleEmitter::direction)
        .field("spreadAngle", &ParticleEmitter::spreadAngle)
        .field("gravity", &ParticleEmitter::gravity)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("sprite", &ParticleEmitter::sprite)
        .field("sortingLayer", &ParticleEmitter::sortingLayer)
        .field("sortingOrder", &ParticleEmitter::sortingOrder)
        .operation("Play", &ParticleEmitter::Play)
        .operation("Stop", &ParticleEmitter::Stop)
        .operation("Emit", &ParticleEmitter::Emit)
        .operation("Clear", &ParticleEmitter::Clear);
    // No sorting members here: drawWorld reads the camera for the view and the clear colour.
    // orthographicSize is half the view's height in world units, as setView takes it.
    r.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace rt
