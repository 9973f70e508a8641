#pragma once
#include <string>
#include <vector>

#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Value.h"

namespace rt {

class Entity;

/// A UI event's action bound in data: run `operation` on every behaviour of `target` that has it
/// (as a message), with `arg` when given. {"target": "../Menu", "operation": "Open", "arg": 2}
struct UiAction {
    EntityRef target;
    std::string operation;
    Value arg;

    /// Runs the action; `fallback` is the argument when the data gives none (a slider's value).
    /// A missing target or an operation no behaviour has is a warning naming the source widget
    /// (`kind` "Button", and its entity).
    void run(const char* kind, const Entity& source, const Value& fallback = {}) const;
    /// Runs each action in order.
    static void runAll(const std::vector<UiAction>& actions, const char* kind, const Entity& source, const Value& fallback = {});
};

template <> struct FieldCodec<UiAction> {
    static constexpr const char* type = "action";
    static void read(const Json& j, UiAction& v, FieldContext& c);
    static Json write(const UiAction& v);
};

}  // namespace rt
