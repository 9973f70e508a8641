#pragma once
#include <string>
#include <string_view>

#include "runtime/core/FieldCodec.h"

namespace rt {

class SpriteSheet;
struct SpriteFrame;

/// One frame of a sprite sheet, referred to in data as "sheet/frame" ("hero/idle_0").
struct Sprite {
    const SpriteSheet* sheet = nullptr;
    int frame = -1;

    /// The frame named by "sheet/frame" (the sheet part may hold folders: "enemies/bat/fly_0");
    /// empty when the sheet or frame is unknown (the sheet's own error is logged).
    static Sprite find(std::string_view ref);
    explicit operator bool() const { return sheet && frame >= 0; }
    bool operator==(const Sprite&) const = default;

    /// The frame's rectangle and pivot; only for a non-empty sprite.
    const SpriteFrame& data() const;
    /// "sheet/frame", or "" for an empty sprite.
    std::string ref() const;
    /// The frame's size in world units.
    Vec2 worldSize() const;
};

/// Sprites in data: "sheet/frame", or null / "" for none.
template <> struct FieldCodec<Sprite> {
    static constexpr const char* type = "sprite";
    static void read(const Json& j, Sprite& v, FieldContext& c);
    static Json write(const Sprite& v);
};

}  // namespace rt
