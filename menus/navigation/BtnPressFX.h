#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/PointerHandler.h"

/// A button's glow while a pointer is over it: the bool "holding" of the animator on `btnAnim`
/// (an AnimatedImage shows its frames).
class BtnPressFX final : public rt::Behaviour, public rt::PointerHandler {
public:
    rt::EntityRef btnAnim;  ///< the entity with the animator

    void onPointerEnter(const rt::UiPointerEvent&) override { hold(true); }
    void onPointerExit(const rt::UiPointerEvent&) override { hold(false); }

private:
    void hold(bool holding);
};
