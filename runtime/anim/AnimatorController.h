#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/AnimationEvent.h"
#include "runtime/core/FieldCodec.h"

namespace rt {

class AnimatorOverride;
struct SpriteClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  ///< ints and bools (0 or 1) too
    bool transient = false;  ///< triggers only: dropped after the one transition check that follows it
};

struct AnimatorCondition {
    enum class Mode { Greater, Less, Equals, NotEquals, True, False, Trigger };
    int parameter = 0;  ///< index into the controller's parameters
    Mode mode = Mode::Trigger;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = 0;  ///< state index
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  ///< normalized time (loops count) it waits for; below 0: none
    bool canTransitionToSelf = false;  ///< for transitions from "Any"
};

struct AnimatorState {
    std::string name;
    std::string clip;           ///< "sheet/clip"
    float speed = 1;
    std::optional<bool> loop;   ///< unset: the clip's own
    std::vector<AnimatorTransition> transitions;
};

/// A state's clip as it plays: through an override set, found in its sprite sheet, with its events.
struct AnimatorClip {
    std::string ref;                     ///< "sheet/clip"
    const SpriteClip* clip = nullptr;    ///< null when the sheet has no such clip (nothing is shown)
    float length = 0;                    ///< seconds
    bool loop = true;
    std::vector<AnimationEvent> events;  ///< in frame order
};

/// A state machine of sprite clips, from `assets/anim/<name>.json`:
///   {"parameters": [{"name": "speed", "type": "float", "default": 0}, {"name": "jump", "type": "trigger"}],
///    "entry": "Idle",
///    "states": [{"name": "Idle", "clip": "hero/idle"}, {"name": "Run", "clip": "hero/run", "speed": 1.5},
///               {"name": "Jump", "clip": "hero/jump", "loop": false}],
///    "transitions": [
///      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater", "value": 0.1}]},
///      {"from": "Any", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "trigger"}]},
///      {"from": "Jump", "to": "Idle", "exitTime": 1}],
///    "events": [{"clip": "hero/jump", "frame": 1, "operation": "AnimJump"}]}
/// Condition modes: greater and less (float, int), equals and notEquals (int), true and false (bool),
/// trigger (trigger). Transitions from "Any" are tried first, then the current state's, in file order.
/// A trigger declared `"transient": true` lasts for one transition check: when no transition uses it
/// there it is dropped, so an action in a state without a pose for it leaves nothing to fire later.
class AnimatorController {
public:
    /// The cached controller of a resource path ("anim/hero"); null, with `error` naming the file and
    /// the place, when it is missing or broken.
    static const AnimatorController* find(std::string_view path, std::string* error = nullptr);
    /// Reads a controller from JSON; throws a LoadError naming `file` and the place.
    static std::unique_ptr<AnimatorController> parse(const Json& root, std::string name, const std::string& file);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyTransitions() const { return anyTransitions_; }
    int entryState() const { return entry_; }
    /// -1 when there is none of that name.
    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;

    /// The clip of every state (by state index) as played under `overrides` (null: none); resolved
    /// once per set, a missing clip logged then.
    const std::vector<AnimatorClip>& clips(const AnimatorOverride* overrides) const;

private:
    std::string name_;
    std::string file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyTransitions_;
    std::vector<AnimationEvent> events_;
    int entry_ = 0;
    mutable std::map<const AnimatorOverride*, std::vector<AnimatorClip>> resolved_;
};

/// Controller fields are resource paths ("anim/hero"); a missing or broken controller is a load error.
template <> struct FieldCodec<const AnimatorController*> {
    static constexpr const char* type = "animator";
    static void read(const Json& j, const AnimatorController*& v, FieldContext& c) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) c.fail("expected an animation controller such as \"anim/hero\"");
        std::string error;
        v = AnimatorController::find(j.get<std::string>(), &error);
        if (!v) c.fail(error);
    }
    static Json write(const AnimatorController* v) { return v ? Json(v->name()) : Json(nullptr); }
};

}  // namespace rt
