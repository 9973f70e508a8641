#pragma once
#include "runtime/core/FieldCodec.h"

/// One bought level of a shop item: what it costs and the power it grants.
struct UpgradeValue {
    int price = 100;  ///< coins
    float power = 1;
    bool operator==(const UpgradeValue&) const = default;
};

/// Read from {"price": 100, "power": 1}; a missing member keeps its default.
template <> struct rt::FieldCodec<UpgradeValue> {
    static constexpr const char* type = "UpgradeValue";
    static void read(const Json& j, UpgradeValue& v, FieldContext& c);
    static Json write(const UpgradeValue& v) { return {{"price", v.price}, {"power", v.power}}; }
};
