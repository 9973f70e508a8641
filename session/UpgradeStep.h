#pragma once
#include "runtime/core/FieldCodec.h"

/// One upgrade step of a gun: what it costs and the damage it grants.
struct UpgradeStep {
    int price = 0;   ///< coins
    int damage = 0;
    bool operator==(const UpgradeStep&) const = default;
};

/// Read from {"price": 200, "damage": 15}; a missing member keeps its default.
template <> struct rt::FieldCodec<UpgradeStep> {
    static constexpr const char* type = "UpgradeStep";
    static void read(const Json& j, UpgradeStep& v, FieldContext& c);
    static Json write(const UpgradeStep& v) { return {{"price", v.price}, {"damage", v.damage}}; }
};
