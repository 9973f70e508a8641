#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "runtime/core/Layers.h"

namespace rt {

/// Which of the 32 layers collide with which: a symmetric table, all pairs colliding by default.
/// It filters solid contacts and trigger notifications; queries use their own masks.
class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

    bool collides(int a, int b) const { return LayerMask{rows_[static_cast<size_t>(a & 31)]}.contains(b & 31); }
    /// Sets one pair (both orders).
    void set(int a, int b, bool collide);
    /// The layers that collide with `layer`.
    LayerMask mask(int layer) const { return {rows_[static_cast<size_t>(layer & 31)]}; }

    /// Reads the "collision" section of the layer file: {"collision": {"ignore": [["A", "B"], ...]}}
    /// lists the pairs of layer names that do not collide; no section means all collide. False with
    /// `error` naming the file and the fault.
    bool load(const std::string& file, std::string& error);

private:
    std::array<uint32_t, Layers::count> rows_;
};

}  // namespace rt
