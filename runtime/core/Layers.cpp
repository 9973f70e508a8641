/*
 * Keeps one process-wide table of layer names and turns names into indices and bit masks. Lookups
 * are linear, and the first match wins.
 */
#include "runtime/core/Layers.h"

namespace rt {

std::array<std::string, Layers::count>& Layers::names() {
    static std::array<std::string, count> n = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return n;
}

int Layers::index(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& n = names();
    for (int i = 0; i < count; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < count ? names()[static_cast<size_t>(layer)] : none;
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < count) names()[static_cast<size_t>(layer)] = std::move(name);
}

// Stops at the first unknown name, with out holding the bits set so far. With the starting names,
// "Water" and "UI" give 16 + 32 = 48.
bool Layers::mask(std::initializer_list<std::string_view> list, LayerMask& out, std::string* unknownOut) {
    out = {};
    for (std::string_view n : list) {
        const int i = index(n);
        if (i < 0) {
            if (unknownOut) *unknownOut = std::string(n);
            return false;
        }
        out.bits |= 1u << i;
    }
    return true;
}

LayerMask Layers::mask(std::initializer_list<std::string_view> list) {
    LayerMask m;
    mask(list, m);
    return m;
}

}  // namespace rt
