#pragma once
#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"

/// What a floating text says, where over its owner it appears and in which colour.
struct FloatingTextParameter {
    std::string message = "MESSAGE";
    rt::Vec2 localTextOffset{0, 1};  ///< world units from the owner's position
    rt::Color textColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
};

/// In data: {"message": "+5", "localTextOffset": [0, 1], "textColor": "#ffeb04"}; members optional.
template <> struct rt::FieldCodec<FloatingTextParameter> {
    static constexpr const char* type = "FloatingTextParameter";
    static void read(const Json& j, FloatingTextParameter& v, FieldContext& c);
    static Json write(const FloatingTextParameter& v);
};
