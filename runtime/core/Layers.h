#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

/// A set of layers as bits (bit i = layer i).
struct LayerMask {
    uint32_t bits = 0;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask all() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask of(int layer) { return {1u << layer}; }
};

/// The 32 named layers shared by entities and physics. Names come from the game's data.
class Layers {
public:
    static constexpr int count = 32;

    /// The layer's index, or -1 for an unknown name.
    static int index(std::string_view name);
    static const std::string& name(int layer);
    static void setName(int layer, std::string name);
    /// Mask of the named layers; false when one of them is unknown (its name goes to unknownOut).
    static bool mask(std::initializer_list<std::string_view> names, LayerMask& out, std::string* unknownOut = nullptr);
    static LayerMask mask(std::initializer_list<std::string_view> names);

private:
    static std::array<std::string, count>& names();
};

}  // namespace rt
