/*
 * Draws a body of water with a scrolling row of waves along its top, and splashes when a body
 * enters or leaves. awake() takes the zone's extent from the entity's box collider, and drawing
 * and splashes both work from that. update() only moves the wave offset, which draw() reads.
 */
#include "level/water/WaterZone.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/render/RenderContext.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledSplashes = 3;
constexpr float kSplashRest = 0.25f;  // game seconds between two splashes of one zone
}  // namespace

void WaterZone::awake() {
    if (const auto* box = entity().get<rt::BoxCollider2D>()) {
        size = box->size;
        centre_ = box->offset;
    } else {
        rt::Log::warning("WaterZone on \"" + entity().name() + "\": its entity has no BoxCollider2D to fill");
    }
    // Preloaded here so that the first splashes find their effects ready in the pool.
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(splashFX, kPooledSplashes);
}

void WaterZone::update() {
    const float wave = surface ? surface.worldSize().x : 0.0f;
    // Wrapped to one wave's width, as the pattern repeats there: at speed 1 and time 5, waves 2
    // wide are shifted by 1.
    waveShift = wave > 0 ? std::fmod(waveSpeed * time().time, wave) : 0.0f;
}

// The middle of the box's upper edge, taken through the entity's transform to a world height.
float WaterZone::top() const { return entity().localToWorld().apply(centre_ + rt::Vec2{0, size.y * 0.5f}).y; }

void WaterZone::draw(rt::RenderContext& context) const {
    const rt::Vec2 lo = centre_ - size * 0.5f, hi = centre_ + size * 0.5f;
    // Capped at the box's height, so that the waves never reach below its bottom.
    const float waveHeight = surface ? std::min(surface.worldSize().y, size.y) : 0.0f;
    const rt::Affine m = entity().localToWorld();
    const float bodyTop = hi.y - waveHeight * 0.5f;  // the waves' lower half lies over the body
    context.worldQuad(nullptr, {m.apply(lo), m.apply({hi.x, lo.y}), m.apply({hi.x, bodyTop}), m.apply({lo.x, bodyTop})},
                      rt::RenderContext::kFullUv, bodyColor);
    if (waveHeight > 0) drawWaves(context, {lo.x, hi.y - waveHeight}, hi);
}

// Whole waves from a shifted start, the first and last cut at the box's sides.
void WaterZone::drawWaves(rt::RenderContext& context, rt::Vec2 lo, rt::Vec2 hi) const {
    const float wave = surface.worldSize().x;
    const rt::Affine m = entity().localToWorld();
    // Starts a wave early to fill the gap the shift leaves. For a box from 0 to 5, waves 2 wide
    // and a shift of 0.5, they start at -1.5, 0.5, 2.5 and 4.5.
    for (float x = lo.x - wave + waveShift; x < hi.x; x += wave) {
        const float from = std::max(x, lo.x), to = std::min(x + wave, hi.x);
        if (to <= from) continue;
        const rt::RenderContext::Quad corners{m.apply({from, lo.y}), m.apply({to, lo.y}), m.apply({to, hi.y}), m.apply({from, hi.y})};
        // Texture coordinates are cut by the same share as the corners, so a cut wave is not
        // squeezed: in that example the first shows only its last quarter, 0.75 to 1.
        context.spriteQuad(surface, corners, rt::Color{}, false, false, {(from - x) / wave, 0}, {(to - x) / wave, 1});
    }
}

void WaterZone::onTriggerEnter(rt::Collider& other) { splash(other); }
void WaterZone::onTriggerExit(rt::Collider& other) { splash(other); }

void WaterZone::splash(const rt::Collider& other) {
    // A body's own box splashes, not the sensors it carries; one skimming the surface splashes once.
    if (other.isTrigger || !splashLayer.contains(other.entity().layer())) return;
    // The rest is shared by all bodies in the zone. A splash refused here does not renew it, so
    // constant crossing still splashes every quarter second or so.
    if (time().time < lastSplash + kSplashRest) return;
    lastSplash = time().time;
    SoundManager::PlaySfx(splashSound);
    // Placed at the body's x but at the water's top, however deep the body's own position is.
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        if (splashFX) pool->GetNextObject(splashFX, rt::Vec2{other.entity().position().x, top()});
}
