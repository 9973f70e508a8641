#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/FieldCodec.h"

namespace rt {
class SpriteRenderer;
class TileMapRenderer;
}

/// A room's cover that fades while the character is inside: a dark one clears, a clear one darkens.
/// Colliders on "Player" and "IgnoreAll" switch it.
class DarkRoomTrigger final : public rt::Behaviour {
public:
    enum class Type { ToTransparent, ToFill };

    Type type = Type::ToTransparent;
    bool overPlayer = false;             ///< the cover is drawn over the character
    rt::Color oriColor;                  ///< the cover's colour while nobody is inside

    // Run-time state.
    rt::SpriteRenderer* sprite = nullptr;
    rt::TileMapRenderer* tileMap = nullptr;

    void start() override;
    void onTriggerEnter(rt::Collider& other) override;
    void onTriggerExit(rt::Collider& other) override;

private:
    /// Fades every cover it has to white at `alpha`.
    void fadeTo(float alpha);
    static bool switches(const rt::Collider& other);
};

template <> struct rt::EnumNames<DarkRoomTrigger::Type> {
    static constexpr std::array names{"ToTransparent", "ToFill"};
};
