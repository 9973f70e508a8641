#pragma once
#include <cmath>

#include "runtime/core/Entity.h"

/// Enemies and bosses face by a turn about the vertical axis: 0 faces right, 180 left.
inline bool facesRight(const rt::Entity& e) {
    const float yaw = std::fmod(std::fabs(e.eulerAngles().y), 360.0f);
    return yaw < 90.0f || yaw > 270.0f;
}
