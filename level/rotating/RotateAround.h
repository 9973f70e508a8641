#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"

/// Turns its entity by a fixed angle every frame (so faster at a higher frame rate), never while paused.
class RotateAround final : public rt::Behaviour {
public:
    enum class Type { Clk, CClk };

    Type rotateType = Type::Clk;
    float speed = 0.5f;  ///< degrees per frame

    void update() override;
};

template <> struct rt::EnumNames<RotateAround::Type> {
    static constexpr std::array names{"Clk", "CClk"};
};
