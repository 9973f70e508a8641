#pragma once
#include <string>

#include "runtime/core/FieldCodec.h"

/// One line of the controls help: what to press and what it does. `keys` may name key fields of
/// the game's key data in braces ("Down + {keyJump}"), replaced by the keys bound to them.
struct HelpRow {
    std::string keys;
    std::string action;
};

/// Read from {"keys": "{keyShot}", "action": "shoot"}; a missing member stays empty.
template <> struct rt::FieldCodec<HelpRow> {
    static constexpr const char* type = "HelpRow";
    static void read(const Json& j, HelpRow& v, FieldContext& c);
    static Json write(const HelpRow& v) { return {{"keys", v.keys}, {"action", v.action}}; }
};
