#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"

/// A shop item; its name forms the keys of the item's bought level and power.
enum class UPGRADE_ITEM_TYPE { sword = 0, dart = 1, dartHoler = 2, shield = 3, doggeRecharge = 4 };

template <> struct rt::EnumNames<UPGRADE_ITEM_TYPE> {
    static constexpr std::array names{"sword", "dart", "dartHoler", "shield", "doggeRecharge"};
};
