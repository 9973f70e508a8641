/*
 * Collects the renderers below its entity once at the start, then compares their sorting layer
 * with the character's each frame. Renderers added later are not followed.
 */
#include "world/switches/SetLayerFollowPlayer.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/render/ParticleEmitter.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"

namespace {

using Tracked = SetLayerFollowPlayer::Tracked;

// Clears the list first, so collecting again leaves no duplicates.
template <class T> void collect(rt::Entity& root, std::vector<Tracked>& out) {
    std::vector<T*> found;
    root.getAllInChildren(found, true);
    out.clear();
    for (T* d : found) out.push_back({d->entity().ref(), d});
}

// The drawable is a raw pointer, so the owner is tested before it is touched; the name is written
// only when it differs.
void follow(const std::vector<Tracked>& tracked, const std::string& layer) {
    for (const Tracked& t : tracked)
        if (t.owner && t.drawable->sortingLayer != layer) t.drawable->sortingLayer = layer;
}

}  // namespace

void SetLayerFollowPlayer::start() {
    collect<rt::SpriteRenderer>(entity(), listSpriteRenderer);
    collect<rt::ParticleEmitter>(entity(), listParticle);
}

void SetLayerFollowPlayer::update() {
    const rt::Entity* player = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!player) return;
    const std::string& layer = rt::Layers::name(player->layer());
    follow(listSpriteRenderer, layer);
    follow(listParticle, layer);
}
