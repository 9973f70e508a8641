#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"

/// A gun slot; its name forms the saved pick key of the slot ("GUNTYPE" + "typeA").
enum class GUNTYPE { typeA = 0, typeB = 1 };

template <> struct rt::EnumNames<GUNTYPE> {
    static constexpr std::array names{"typeA", "typeB"};
};
