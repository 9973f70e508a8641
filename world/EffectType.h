#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"

/// Which of three prepared looks an effect shows.
enum class EffectType { Effect1, Effect2, Effect3 };

template <> struct rt::EnumNames<EffectType> {
    static constexpr std::array names{"Effect1", "Effect2", "Effect3"};
};
