/*
 * Collects points once in start(), either the active children of `Paths` or the list already set,
 * and copies their world positions to a line renderer each frame in update(). start() disables the
 * component when there is no renderer or no following is wanted, so update() uses `lineRen`
 * without a check.
 */
#include "level/rotating/DrawLineHelper.h"

#include "runtime/core/Entity.h"
#include "runtime/render/LineRenderer.h"

namespace {
constexpr float kTowardViewer = 0.1f;  // units the line is drawn in front of its points
}

void DrawLineHelper::start() {
    if (rt::Entity* paths = Paths.get()) {
        objectLocalWaypoints.clear();
        for (rt::Entity* child : paths->children())
            if (child->activeSelf()) objectLocalWaypoints.push_back(child->ref());
        if (objectLocalWaypoints.size() > 1) {
            localWaypoints.clear();
            for (const rt::EntityRef& point : objectLocalWaypoints)
                localWaypoints.push_back(point->position() - paths->position());
        }
    }
    lineRen = entity().get<rt::LineRenderer>();
    if (!updateOnPlay || !lineRen) {
        setEnabled(false);  // the line stays as the level laid it
        return;
    }
    lineRen->width = lineWidth;
    lineRen->color = lineMat;
    // Room for every point up front, so that refilling the list each frame need not grow it.
    localWaypoints.reserve(objectLocalWaypoints.size());
    lineRen->points.reserve(objectLocalWaypoints.size());
}

void DrawLineHelper::update() {
    // With two or more points the list is rebuilt from world positions; otherwise the positions
    // already in `localWaypoints` are drawn.
    if (objectLocalWaypoints.size() > 1) {
        localWaypoints.clear();
        // A point that is gone or inactive is left out, and the line runs straight between its
        // neighbours.
        for (const rt::EntityRef& point : objectLocalWaypoints)
            if (point && point->activeInHierarchy()) localWaypoints.push_back(point->position());
    }
    // One point makes no line; a count of zero also clears what the last frame drew.
    if (localWaypoints.size() < 2) {
        lineRen->setPositionCount(0);
        return;
    }
    lineRen->setPositionCount(static_cast<int>(localWaypoints.size()));
    for (size_t i = 0; i < localWaypoints.size(); ++i)
        lineRen->setPosition(static_cast<int>(i), localWaypoints[i] - rt::Vec3{0, 0, kTowardViewer});
}
