#include "runtime/render/LineRenderer.h"

#include "runtime/core/Entity.h"
#include "runtime/render/RenderContext.h"

namespace rt {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = p;
}

void LineRenderer::draw(RenderContext& context) const {
    if (points.size() < 2 || width <= 0) return;
    const Affine toWorld = useWorldSpace ? Affine{} : entity().localToWorld();
    for (size_t i = 1; i < points.size(); ++i)
        context.worldLine(toWorld.apply(points[i - 1].xy()), toWorld.apply(points[i].xy()), width, color);
}

}  // namespace rt
