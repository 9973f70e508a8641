#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"

namespace rt {
class CanvasGroup;
class Image;
}

/// A full-screen UI overlay that fades the picture to a colour and back.
class BlackScreenUI final : public rt::Behaviour {
public:
    static BlackScreenUI* instance;

    rt::EntityRef canvas;  ///< entity of the canvas group; its own when not set
    rt::EntityRef image;   ///< entity of the covering image; the first image below its own when not set

    /// Fades the overlay in, opaque black, over `timer` game seconds.
    void Show(float timer);
    /// Fades the overlay in, in `_color`, over `timer` game seconds.
    void Show(float timer, rt::Color _color);
    /// Fades the overlay out from opaque over `timer` game seconds.
    void Hide(float timer);

    void start() override;
    void onDestroy() override;

private:
    rt::CanvasGroup* group() const;
    rt::Image* cover() const;
    void fadeFrom(float fromAlpha, float toAlpha, float timer);

    rt::RoutineId fade_;
};
