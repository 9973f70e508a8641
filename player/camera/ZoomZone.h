#pragma once
#include "runtime/core/Behaviour.h"

/// A trigger that zooms the level camera to a fixed size while the character is inside it.
class ZoomZone final : public rt::Behaviour {
public:
    float orthographicSize = 2.5f;  ///< half the view height inside the zone, units
    bool isZooming = false;

    void onTriggerStay(rt::Collider& other) override;
    void onTriggerExit(rt::Collider& other) override;
};
