#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "world/FloatingTextParameter.h"

/// Shows short texts (scores, damage) over world positions, using copies from the effect pool.
class FloatingTextManager final : public rt::Behaviour {
public:
    static FloatingTextManager* Instance;

    rt::TemplateRef FloatingText;  ///< the pooled floating-text template

    /// Shows `para` over world point `ownerPosition` + its offset, under the level menu.
    void ShowText(const FloatingTextParameter& para, rt::Vec2 ownerPosition);

    void awake() override;
    void onDestroy() override;
};
