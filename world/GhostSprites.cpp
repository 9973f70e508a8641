/*
 * Keeps a queue of ghost entities with the oldest at the front. While allowGhost is on, update
 * trims the queue to trailSize, waits out the spacing, drops a ghost at the source's position and
 * lets recolour work out tint, alpha and depth from each ghost's index. start has to run first,
 * since it picks the renderer to copy and sets the sorting counter. Ghosts are created without a
 * parent, so ending the trail means destroying them explicitly.
 */
#include "world/GhostSprites.h"

#include <algorithm>

#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr int kMinTrailSize = 2;
constexpr int kMaxSpacing = 20;       // frames
constexpr float kGhostZStep = 0.0001f;  // keeps ghosts from sharing a depth
}

void GhostSprites::TrailSize(int value) {
    // A value below the minimum is ignored, not clamped, so the earlier size stays.
    if (value >= kMinTrailSize) trailSize = value;
}

void GhostSprites::Spacing(int value) {
    if (value >= 0 && value <= kMaxSpacing) spacing = value;
}

void GhostSprites::start() {
    allowGhost = false;
    spriteSorting = trailSize;
    character = spriteRenderer ? spriteRenderer : entity().ref();
    ghostMaterial = TruncateMaterialList(ghostMaterial);
    // recolour does nothing with an empty list, so at least one tint is kept here; update repeats
    // this in case DeleteMaterials was called meanwhile.
    if (ghostMaterial.empty()) ghostMaterial.push_back(ownMaterial());
    updateZAnchor();
    hasRigidBody2D = entity().get<rt::Rigidbody2D>() != nullptr;
    alpha = color.a;
}

void GhostSprites::update() {
    if (!allowGhost) {
        removeAll();
        return;
    }
    if (killSwitch) return;
    if (ghostMaterial.empty()) ghostMaterial.push_back(ownMaterial());
    while (ghostList.size() > static_cast<size_t>(std::max(trailSize, 0))) {
        if (rt::Entity* ghost = ghostList.back().get()) world().destroy(*ghost);
        ghostList.pop_back();
    }
    updateZAnchor();

    // With spacing 2, two frames only count up and the third drops a ghost; with 0, each frame
    // drops one.
    if (spacingCounter < spacing) {
        ++spacingCounter;
        return;
    }
    const rt::Entity* source = spriteRenderer ? spriteRenderer.get() : &entity();
    // Room is made before the new ghost is added, so the queue doesn't grow past trailSize.
    if (!ghostList.empty() && ghostList.size() >= static_cast<size_t>(trailSize)) removeOldest();
    Populate(source->position(), false);
    recolour();
    spacingCounter = 0;
}

void GhostSprites::onDestroy() {
    killSwitch = true;
    removeAll();
}

void GhostSprites::Populate(rt::Vec3 position, bool allowPositionOverride) {
    if (renderOnMotion && standingStill() && !allowPositionOverride) {
        removeOldest();
        return;
    }
    const rt::SpriteRenderer* source = copied();
    if (!source) return;
    rt::Entity& ghost = world().create(entity().name() + " - GhostSprite");
    ghost.setPosition(position);
    const rt::Vec3 rendererScale = source->entity().localScale(), ownScale = entity().localScale();
    // Only x and y combine both scales; z is the renderer's alone.
    ghost.setLocalScale({rendererScale.x * ownScale.x, rendererScale.y * ownScale.y, rendererScale.z});
    ghost.setEulerAngles(entity().eulerAngles());
    auto& picture = ghost.add<rt::SpriteRenderer>();
    picture.sprite = source->sprite;
    picture.flipX = source->flipX;
    picture.sortingLayer = source->sortingLayer;
    // With trailSize 3 and a base order of 0, successive ghosts get -3, -2, -1 and then -3 again.
    picture.sortingOrder = ghostSpriteSortingOrder - spriteSorting;
    if (--spriteSorting <= 0) spriteSorting = trailSize;
    ghostList.push_back(ghost.ref());
}

void GhostSprites::ClearTrail() { trailSize = kMinTrailSize; }

void GhostSprites::KillSwitchEngage() {
    killSwitch = true;
    removeAll();
}

void GhostSprites::AddToMaterialList(rt::Color material) { ghostMaterial.push_back(material); }

std::vector<rt::Color> GhostSprites::TruncateMaterialList(const std::vector<rt::Color>& materials) {
    std::vector<rt::Color> kept;
    std::copy_if(materials.begin(), materials.end(), std::back_inserter(kept), [](rt::Color m) { return m.a > 0; });
    return kept;
}

void GhostSprites::DeleteMaterials() { ghostMaterial.clear(); }

rt::SpriteRenderer* GhostSprites::copied() const { return character ? character->get<rt::SpriteRenderer>() : nullptr; }

rt::Color GhostSprites::ownMaterial() const {
    const rt::SpriteRenderer* own = entity().get<rt::SpriteRenderer>();
    // Alpha is forced to 1 because recolour sets a ghost's fade separately and takes only red,
    // green and blue from the tint.
    return own ? own->color.withAlpha(1) : rt::Color::white();
}

bool GhostSprites::standingStill() const {
    const rt::Rigidbody2D* body = hasRigidBody2D ? entity().get<rt::Rigidbody2D>() : nullptr;
    // Without a rigid body this is false, so renderOnMotion then holds nothing back.
    return body && body->velocity() == rt::Vec2{};
}

void GhostSprites::updateZAnchor() {
    if (const rt::Camera* camera = rt::Camera::main(world()))
        zAnchor = entity().position().z <= camera->entity().position().z ? -1 : 1;
}

void GhostSprites::recolour() {
    const int n = static_cast<int>(ghostList.size());
    const int m = static_cast<int>(ghostMaterial.size());
    if (n == 0 || m == 0) return;
    const bool divided = colorAlphaOverride && alphaFluctuationDivisor != 0;
    float shade = colorAlphaOverride ? alphaFluctuationOverride : alpha;
    const float step = divided ? alphaFluctuationOverride / static_cast<float>(alphaFluctuationDivisor) : alpha / static_cast<float>(n);
    // Rounded up so that the index below stays inside the list: 5 ghosts and 2 tints give 3 per
    // tint, so ghosts 0 to 2 take the first and 3 to 4 the second.
    const int ghostsPerMaterial = (n - 1) / m + 1;
    const float z = entity().position().z;
    for (int i = n - 1; i >= 0; --i) {
        // Subtracted before use, so the newest ghost is already one step down: without the
        // override, 4 ghosts and an alpha of 0.4 give 0.3, 0.2, 0.1 and 0 from newest to oldest.
        shade -= step;
        rt::Entity* ghost = ghostList[static_cast<size_t>(i)].get();
        rt::SpriteRenderer* picture = ghost ? ghost->get<rt::SpriteRenderer>() : nullptr;
        if (!picture) continue;
        const rt::Color tint = ghostMaterial[static_cast<size_t>(i / ghostsPerMaterial)];
        picture->color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, shade};
        const rt::Vec3 at = ghost->position();
        ghost->setPosition({at.x, at.y, z + static_cast<float>(i) * kGhostZStep});
    }
}

void GhostSprites::removeOldest() {
    if (ghostList.empty()) return;
    if (rt::Entity* ghost = ghostList.front().get()) world().destroy(*ghost);
    ghostList.erase(ghostList.begin());
}

void GhostSprites::removeAll() {
    for (const rt::EntityRef& ref : ghostList)
        if (rt::Entity* ghost = ref.get()) world().destroy(*ghost);
    ghostList.clear();
}
