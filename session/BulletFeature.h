#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"

/// What a bullet does besides its damage.
enum class BulletFeature { Normal, Explosion, Shocking };

template <> struct rt::EnumNames<BulletFeature> {
    static constexpr std::array names{"Normal", "Explosion", "Shocking"};
};
