#pragma once
#include <array>

#include "runtime/core/FieldCodec.h"

/// The level session's state, stored as int.
enum class GameState { Menu = 0, Playing = 1, Dead = 2, Finish = 3, Waiting = 4 };

template <> struct rt::EnumNames<GameState> {
    static constexpr std::array names{"Menu", "Playing", "Dead", "Finish", "Waiting"};
};
