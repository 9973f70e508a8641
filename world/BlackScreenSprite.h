#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"

namespace rt {
class SpriteRenderer;
}

/// A world sprite that darkens the view and clears it again (room changes, teleports).
class BlackScreenSprite final : public rt::Behaviour {
public:
    static BlackScreenSprite* instance;

    rt::EntityRef spriteRenderer;  ///< entity of the covering renderer; its own when not set
    rt::Color oriColor;            ///< the renderer's colour, transparent

    /// Dark at once, then settles on the renderer's own colour, opaque, over `timer` game seconds.
    void Show(float timer);
    /// Fades in from transparent `_color` to the renderer's own colour, opaque, over `timer` seconds.
    void Show(float timer, rt::Color _color);
    /// Fades out to transparent over `timer` game seconds.
    void Hide(float timer);

    void start() override;
    void onDestroy() override;

private:
    rt::SpriteRenderer* renderer() const;
    void fadeTo(float timer, rt::Color goal);

    rt::RoutineId fade_;
};
