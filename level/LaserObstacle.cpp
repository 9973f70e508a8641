#include "level/LaserObstacle.h"

#include <algorithm>

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/LineRenderer.h"
#include "session/SoundManager.h"

namespace {

// How far past a mirror the next segment starts, so that it does not meet the same mirror again.
constexpr float kBounceClearance = 0.1f;

/// What ray queries see unless told otherwise: every layer but "Ignore Raycast".
rt::LayerMask defaultRaycastLayers() {
    const int ignored = rt::Layers::index("Ignore Raycast");
    return ignored < 0 ? rt::LayerMask::all() : rt::LayerMask{~rt::LayerMask::of(ignored).bits};
}

rt::Vec2 mirrored(rt::Vec2 d, rt::Vec2 normal) { return d - normal * (2 * rt::Vec2::dot(d, normal)); }

}  // namespace

void LaserObstacle::start() {
    lineRen = entity().get<rt::LineRenderer>();
    if (!lineRen) lineRen = &entity().add<rt::LineRenderer>();
    lineRen->useWorldSpace = true;
    lineRen->width = lineWidth;
    lineRen->color = lineMat;
    lineRen->numCornerVertices = lineCorner;
    const int segments = numberReflect < 1 ? 1 : numberReflect;
    lineRen->points.reserve(static_cast<size_t>(segments) + 1);
    hits_.reserve(8);
    if (!laserContactFX) return;
    // Children of the laser, so that they go with it.
    for (int i = 0; i < numberReflect; ++i)
        contactFXList.push_back(rt::instantiateOrLog(world(), *laserContactFX, &entity(), entity().position()));
}

void LaserObstacle::update() {
    if (!startPoint) return;
    if (type == Normal) traceStraight();
    else traceReflecting();
    hideEffectsPastTheBeam();
}

void LaserObstacle::traceStraight() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!endPoint || !physics) return;
    const rt::Vec2 from = startPoint->position().xy(), to = endPoint->position().xy();
    const rt::RaycastHit* hit = firstSolid(physics->linecastAll(from, to, defaultRaycastLayers(), hits_));
    if (!hit) {
        setLinePoint(1, to, true);
        return;
    }
    setLinePoint(1, hit->point, true);
    hurtIfCharacter(*hit);
}

void LaserObstacle::traceReflecting() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    rt::Vec2 origin = startPoint->position().xy();
    rt::Vec2 direction = startPoint->up();
    float remaining = laserLength;
    for (int k = 1;; ++k) {
        const rt::RaycastHit* hit = firstSolid(physics->raycastAll(origin, direction, remaining, reflectLayer, hits_));
        if (!hit) {
            setLinePoint(k, origin + direction * remaining, false);
            return;
        }
        const rt::RaycastHit bounce = *hit;  // hurting may reach code that casts again
        hurtIfCharacter(bounce);
        setLinePoint(k, bounce.point, true);
        // Mirrored as a unit direction: a hit at the very origin still bounces, and the next
        // segment starts just clear of the mirror whatever this one's length.
        direction = mirrored(direction, bounce.normal).normalized();
        origin = bounce.point + direction * kBounceClearance;
        remaining -= bounce.distance;
        if (k >= numberReflect || remaining <= 0) return;
    }
}

void LaserObstacle::setLinePoint(int k, rt::Vec2 p, bool touching) {
    lineRen->setPositionCount(k + 1);
    lineRen->setPosition(0, startPoint->position());
    lineRen->setPosition(k, rt::Vec3(p, 0));
    const size_t effect = static_cast<size_t>(k - 1);
    if (effect >= contactFXList.size() || !contactFXList[effect]) return;
    rt::Entity& fx = *contactFXList[effect];
    fx.setPosition(rt::Vec3(p, fx.position().z));
    if (fx.activeSelf() != touching) fx.setActive(touching);
}

void LaserObstacle::hideEffectsPastTheBeam() {
    for (size_t i = static_cast<size_t>(std::max(lineRen->positionCount() - 1, 0)); i < contactFXList.size(); ++i)
        if (contactFXList[i] && contactFXList[i]->activeSelf()) contactFXList[i]->setActive(false);
}

const rt::RaycastHit* LaserObstacle::firstSolid(int count) const {
    for (int i = 0; i < count; ++i)
        if (!hits_[static_cast<size_t>(i)].collider->isTrigger) return &hits_[static_cast<size_t>(i)];
    return nullptr;
}

void LaserObstacle::hurtIfCharacter(const rt::RaycastHit& hit) {
    Player* player = hit.collider->entity().getInParent<Player>();
    if (!player) return;
    // The sound goes with a hit that lands, not with every frame the beam lies on an
    // invulnerable or dead character.
    const bool lands = player->isPlaying && !player->isBlinking;
    player->TakeDamage(damage, {0, 0}, &entity(), rt::Vec3(hit.point, 0));
    if (lands) SoundManager::PlaySfx(soundKillPlayer);
}
