/*
 * Turns controller files into cached state machines and works out which sprite clip each state
 * plays. find() reads and parses a file on its first request, resolves the clips without overrides
 * straight away and keeps the outcome in a map for the whole process. parse() reads parameters,
 * then states, then transitions, because each name is turned into an index into a list that must
 * already be complete. The first fault it meets throws a LoadError, which find() catches and
 * stores as text. clips() adds one resolved list per override set to the controller on demand.
 */
#include "runtime/anim/AnimatorController.h"

#include <algorithm>

#include "runtime/anim/AnimatorOverride.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"
#include "runtime/render/SpriteSheet.h"

namespace rt {
namespace {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameterType;

struct Cached {
    std::unique_ptr<AnimatorController> controller;
    std::string error;
};

// The transparent comparator lets find() look up a string_view without building a string first.
// Entries are not erased, so the controller pointers handed out stay valid until static
// destruction.
std::map<std::string, Cached, std::less<>>& cache() {
    static std::map<std::string, Cached, std::less<>> controllers;
    return controllers;
}

// Reads one part of a controller file; every failure names the file and the place.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Being noreturn lets parameterType() and conditionMode() end in this call without a return
    // value.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw LoadError(file_ + ": " + where + ": " + what);
    }
    // A missing key, a value of another type and an empty string all give the same error. An entry
    // that is no object, such as a bare 5 in a list, ends here too, since find() on it returns
    // end().
    std::string string(const Json& j, const char* key, const std::string& where) const {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
            fail(where, std::string("\"") + key + "\" must be a name");
        return it->get<std::string>();
    }
    float number(const Json& j, const char* key, const std::string& where, float fallback) const {
        const auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
        return it->get<float>();
    }
    // A missing key yields an empty list, so callers simply loop zero times. It is static because
    // a reference to it is returned.
    const Json& list(const Json& j, const char* key) const {
        static const Json empty = Json::array();
        const auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) fail(key, "must be a list");
        return *it;
    }

private:
    // Held by reference, so the file string must outlive the reader; in parse() it is the caller's
    // argument, which does.
    const std::string& file_;
};

Type parameterType(const Reader& r, const std::string& name, const std::string& where) {
    if (name == "float") return Type::Float;
    if (name == "int") return Type::Int;
    if (name == "bool") return Type::Bool;
    if (name == "trigger") return Type::Trigger;
    r.fail(where, "unknown parameter type \"" + name + "\" (float, int, bool or trigger)");
}

Mode conditionMode(const Reader& r, const std::string& name, Type type, const std::string& where) {
    struct Entry {
        const char* name;
        Mode mode;
        bool fits[4];  // float, int, bool, trigger
    };
    // The columns of fits follow the order of AnimatorParameterType, whose value is the index used
    // below, so a change to that enum must be made here too. For example, "equals" on a float
    // parameter reads fits[0], which is false, and fails.
    static constexpr Entry modes[] = {
        {"greater", Mode::Greater, {true, true, false, false}}, {"less", Mode::Less, {true, true, false, false}},
        {"equals", Mode::Equals, {false, true, false, false}}, {"notEquals", Mode::NotEquals, {false, true, false, false}},
        {"true", Mode::True, {false, false, true, false}},     {"false", Mode::False, {false, false, true, false}},
        {"trigger", Mode::Trigger, {false, false, false, true}},
    };
    for (const Entry& e : modes)
        if (name == e.name) {
            if (!e.fits[static_cast<int>(type)]) r.fail(where, "mode \"" + name + "\" does not fit the parameter's type");
            return e.mode;
        }
    r.fail(where, "unknown mode \"" + name + "\" (greater, less, equals, notEquals, true, false or trigger)");
}

}  // namespace

const AnimatorController* AnimatorController::find(std::string_view path, std::string* error) {
    auto& controllers = cache();
    auto it = controllers.find(path);
    if (it == controllers.end()) {
        Cached c;
        const std::string file = Assets::path(std::string(path) + ".json");
        std::string text;
        try {
            if (!Assets::readFile(file, text)) throw LoadError(file + ": cannot read the animation controller");
            const Json root = Json::parse(text, nullptr, false);
            if (root.is_discarded()) throw LoadError(file + ": not valid JSON");
            c.controller = parse(root, std::string(path), file);
            // Resolved now, with the level's load: a pooled copy first shown in play finds its clips ready.
            c.controller->clips(nullptr);
        } catch (const LoadError& e) {
            c.error = e.what();
        }
        // Failures are stored as well, so a broken file is read once and later requests get the
        // same error without going to disk.
        it = controllers.emplace(std::string(path), std::move(c)).first;
    }
    // Assigned on success too, which clears a message left in the caller's string.
    if (error) *error = it->second.error;
    return it->second.controller.get();
}

std::unique_ptr<AnimatorController> AnimatorController::parse(const Json& root, std::string name, const std::string& file) {
    const Reader r(file);
    if (!root.is_object()) r.fail("top", "expected an object");
    auto c = std::make_unique<AnimatorController>();
    c->name_ = std::move(name);
    c->file_ = file;

    const Json& parameters = r.list(root, "parameters");
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        AnimatorParameter p;
        p.name = r.string(parameters[i], "name", where);
        // The new parameter is not in the list yet, so a hit here can only be an earlier one.
        if (c->parameterIndex(p.name) >= 0) r.fail(where, "a second parameter \"" + p.name + "\"");
        p.type = parameterType(r, r.string(parameters[i], "type", where), where);
        if (const auto d = parameters[i].find("default"); d != parameters[i].end()) {
            const bool fits = p.type == Type::Float ? d->is_number()
                              : p.type == Type::Int ? d->is_number_integer()
                                                    : d->is_boolean();
            // The trigger test is separate because a boolean default passes the fits check for
            // triggers; a trigger may not have a default at all.
            if (!fits || p.type == Type::Trigger) r.fail(where, "\"default\" does not fit the parameter's type");
            // All types share one float slot: true becomes 1, false 0, and an int such as 3
            // becomes 3.0.
            p.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
        }
        if (const auto t = parameters[i].find("transient"); t != parameters[i].end()) {
            if (!t->is_boolean()) r.fail(where, "\"transient\" must be true or false");
            // The key itself is refused on other types, even with the value false.
            if (p.type != Type::Trigger) r.fail(where, "only a trigger can be transient");
            p.transient = t->get<bool>();
        }
        c->parameters_.push_back(std::move(p));
    }

    const Json& states = r.list(root, "states");
    if (states.empty()) r.fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string where = "states[" + std::to_string(i) + "]";
        AnimatorState s;
        s.name = r.string(states[i], "name", where);
        // "Any" is reserved because a transition's "from" uses it to mean every state; a state of
        // that name could not be told apart from it.
        if (c->stateIndex(s.name) >= 0 || s.name == "Any") r.fail(where, "a second state \"" + s.name + "\"");
        s.clip = r.string(states[i], "clip", where);
        // Only the form is checked here. Whether the sheet and clip exist is found out in clips(),
        // where a missing clip is logged and does not fail the load.
        if (s.clip.find('/') == std::string::npos) r.fail(where, "\"clip\" must be a clip \"sheet/clip\"");
        s.speed = r.number(states[i], "speed", where, 1);
        if (const auto loop = states[i].find("loop"); loop != states[i].end()) {
            if (!loop->is_boolean()) r.fail(where, "\"loop\" must be true or false");
            s.loop = loop->get<bool>();
        }
        c->states_.push_back(std::move(s));
    }
    // Without this key entry_ keeps its 0, so the first state in the file is the entry.
    if (root.contains("entry")) {
        c->entry_ = root["entry"].is_string() ? c->stateIndex(root["entry"].get<std::string>()) : -1;
        if (c->entry_ < 0) r.fail("entry", "expected the name of a state");
    }

    const Json& transitions = r.list(root, "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const Json& j = transitions[i];
        const std::string where = "transitions[" + std::to_string(i) + "]";
        const std::string from = r.string(j, "from", where);
        // Here -1 stands both for "Any" and for an unknown name, so the next check compares the
        // name again. After it, a negative index can only mean "Any", which is what picks the
        // target list at the end of the loop.
        const int fromIndex = from == "Any" ? -1 : c->stateIndex(from);
        if (from != "Any" && fromIndex < 0) r.fail(where, "unknown state \"" + from + "\"");
        AnimatorTransition t;
        const std::string to = r.string(j, "to", where);
        t.to = c->stateIndex(to);
        if (t.to < 0) r.fail(where, "unknown state \"" + to + "\"");
        // The fallback of -1 means no exit time. An explicit 0 does count as one and is enough for
        // a transition without conditions.
        t.exitTime = r.number(j, "exitTime", where, -1);
        if (const auto self = j.find("canTransitionToSelf"); self != j.end()) {
            if (!self->is_boolean()) r.fail(where, "\"canTransitionToSelf\" must be true or false");
            t.canTransitionToSelf = self->get<bool>();
        }
        const auto conditions = j.find("conditions");
        if (conditions != j.end() && !conditions->is_array()) r.fail(where, "\"conditions\" must be a list");
        for (size_t k = 0; conditions != j.end() && k < conditions->size(); ++k) {
            const Json& cj = (*conditions)[k];
            const std::string cw = where + ".conditions[" + std::to_string(k) + "]";
            AnimatorCondition cond;
            const std::string parameter = r.string(cj, "parameter", cw);
            cond.parameter = c->parameterIndex(parameter);
            if (cond.parameter < 0) r.fail(cw, "unknown parameter \"" + parameter + "\"");
            cond.mode = conditionMode(r, r.string(cj, "mode", cw), c->parameters_[static_cast<size_t>(cond.parameter)].type, cw);
            // Only these four modes use the threshold. For true, false and trigger a missing
            // "value" is accepted and leaves it at 0.
            const bool compares = cond.mode == Mode::Greater || cond.mode == Mode::Less || cond.mode == Mode::Equals ||
                                  cond.mode == Mode::NotEquals;
            if (compares && !cj.contains("value")) r.fail(cw, "\"value\" is needed to compare with");
            cond.threshold = r.number(cj, "value", cw, 0);
            t.conditions.push_back(cond);
        }
        // Without either it would fire in every frame.
        if (t.conditions.empty() && t.exitTime < 0) r.fail(where, "a transition needs conditions or an exit time");
        (fromIndex < 0 ? c->anyTransitions_ : c->states_[static_cast<size_t>(fromIndex)].transitions).push_back(std::move(t));
    }
    if (root.contains("events")) c->events_ = AnimationEvent::readList(root["events"], file);
    return c;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The null set is an ordinary key here. Map nodes do not move when others are added, so a returned
// reference stays valid for the controller's lifetime, and callers may keep a pointer to it.
const std::vector<AnimatorClip>& AnimatorController::clips(const AnimatorOverride* overrides) const {
    if (const auto it = resolved_.find(overrides); it != resolved_.end()) return it->second;
    std::vector<AnimatorClip> clips;
    for (const AnimatorState& s : states_) {
        AnimatorClip a;
        a.ref = overrides ? overrides->clipFor(s.clip) : s.clip;
        // Splits at the last slash, so a ref "a/b/run" means clip "run" of sheet "a/b".
        const size_t slash = a.ref.rfind('/');
        const SpriteSheet* sheet = SpriteSheet::get(a.ref.substr(0, slash));  // logs a missing sheet itself
        a.clip = sheet ? sheet->clip(a.ref.substr(slash + 1)) : nullptr;
        if (sheet && !a.clip)
            Log::error(file_ + ": state \"" + s.name + "\": sprite sheet \"" + sheet->name() + "\" has no clip \"" +
                       a.ref.substr(slash + 1) + "\"");
        if (a.clip) {
            // Eight frames at 10 fps give 0.8 seconds. The state's own speed is not part of this.
            a.length = static_cast<float>(a.clip->frames.size()) / a.clip->fps;
            // A "loop" given on the state wins, even when it is false; otherwise the sprite clip's
            // own setting applies.
            a.loop = s.loop.value_or(a.clip->loop);
        }
        const auto take = [&](const std::vector<AnimationEvent>& events) {
            for (const AnimationEvent& e : events) {
                // Events are matched against the ref after replacement. If "hero/run" is replaced
                // by "hero_gun/run", events written for "hero/run" are left out and those for
                // "hero_gun/run" are taken from both lists.
                if (e.clip != a.ref || !a.clip) continue;
                // Frames count from 0, so a clip of 4 frames takes events at 0 to 3; one at frame
                // 4 is logged and dropped while the rest are kept.
                if (e.frame >= static_cast<int>(a.clip->frames.size())) {
                    Log::error(file_ + ": event \"" + e.operation + "\" at frame " + std::to_string(e.frame) + " of clip \"" +
                               a.ref + "\", which has " + std::to_string(a.clip->frames.size()) + " frames");
                    continue;
                }
                a.events.push_back(e);
            }
        };
        take(events_);
        if (overrides) take(overrides->events());
        // The sort must be stable: on the same frame, the controller's events stay ahead of the
        // override's, each in file order.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const AnimationEvent& x, const AnimationEvent& y) { return x.frame < y.frame; });
        // Added even when the clip was not found, because callers index this list by state.
        clips.push_back(std::move(a));
    }
    return resolved_.emplace(overrides, std::move(clips)).first->second;
}

}  // namespace rt
