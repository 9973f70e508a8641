/*
 * Runs actions bound in data and converts them from and to JSON. Running one sends its operation
 * as a message to the target entity, with the action's own argument or else the widget's fallback.
 * An empty argument stands for "none given" throughout: read makes it from a missing or null
 * "arg", run replaces it, and write leaves it out.
 */
#include "runtime/ui/UiAction.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"

namespace rt {

void UiAction::run(const char* kind, const Entity& source, const Value& fallback) const {
    // A lambda, so the prefix is built only when a warning is logged.
    const auto where = [&] { return std::string(kind) + " \"" + source.name() + "\": "; };
    Entity* e = target.get();
    if (!e) {
        Log::warning(where() + "the target of action \"" + operation + "\" is missing");
        return;
    }
    // Only an empty arg yields to the fallback; an explicit 0, false or "" is still sent.
    const Value& a = std::holds_alternative<std::monostate>(arg) ? fallback : arg;
    if (e->sendMessage(operation, a) == 0) Log::warning(where() + "no behaviour of \"" + e->name() + "\" has an operation \"" + operation + "\"");
}

void UiAction::runAll(const std::vector<UiAction>& actions, const char* kind, const Entity& source, const Value& fallback) {
    // By index: an action may change the list it is in (a menu rebinding its buttons).
    for (size_t i = 0; i < actions.size(); ++i) actions[i].run(kind, source, fallback);
}

void FieldCodec<UiAction>::read(const Json& j, UiAction& v, FieldContext& c) {
    if (!j.is_object()) c.fail("expected an action {\"target\", \"operation\", \"arg\"}");
    // Unknown keys fail, so a misspelt "arg" is reported instead of silently running with the
    // fallback.
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "operation" && key != "arg") c.fail("unknown key \"" + key + "\" in an action");
    const auto op = j.find("operation");
    // The next line dereferences op, so this relies on fail not returning.
    if (op == j.end() || !op->is_string() || op->get<std::string>().empty()) c.fail("an action needs an \"operation\" name");
    v.operation = op->get<std::string>();
    // The path covers the target's checks, so their errors point at that field; popPath must match
    // it.
    c.pushPath(".target");
    if (!j.contains("target")) c.fail("an action needs a \"target\" entity");
    FieldCodec<EntityRef>::read(j["target"], v.target, c);
    c.popPath();
    // The order of the tests matters: is_number also accepts integers, so integers are taken
    // first. 2 becomes an int, 2.0 a float.
    const Json arg = j.value("arg", Json());
    if (arg.is_null()) v.arg = {};
    else if (arg.is_boolean()) v.arg = arg.get<bool>();
    else if (arg.is_number_integer()) v.arg = arg.get<int>();
    else if (arg.is_number()) v.arg = arg.get<float>();
    else if (arg.is_string()) v.arg = arg.get<std::string>();
    else if (arg.is_array() && arg.size() == 2 && arg[0].is_number() && arg[1].is_number()) v.arg = Vec2(arg[0].get<float>(), arg[1].get<float>());
    else if (arg.is_array() && arg.size() == 3 && arg[0].is_number() && arg[1].is_number() && arg[2].is_number())
        v.arg = Vec3(arg[0].get<float>(), arg[1].get<float>(), arg[2].get<float>());
    else c.fail("an action's \"arg\" must be a bool, number, string or 2 or 3 numbers");
}

Json FieldCodec<UiAction>::write(const UiAction& v) {
    Json j{{"target", FieldCodec<EntityRef>::write(v.target)}, {"operation", v.operation}};
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            // Vectors become plain arrays, the form read accepts. The empty alternative matches no
            // branch, so no "arg" is written.
            if constexpr (std::is_same_v<A, Vec2>) j["arg"] = {a.x, a.y};
            else if constexpr (std::is_same_v<A, Vec3>) j["arg"] = {a.x, a.y, a.z};
            else if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> || std::is_same_v<A, std::string>)
                j["arg"] = a;
        },
        v.arg);
    return j;
}

}  // namespace rt
