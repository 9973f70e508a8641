#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/anim/AnimationEvent.h"
#include "runtime/core/FieldCodec.h"

namespace rt {

/// Replaces clips of whatever controller it is put on (a gun's set of the character's moves), from
/// `assets/anim/<name>.override.json`:
///   {"clips": {"hero/idle": "hero_gun/idle", "hero/run": "hero_gun/run"}, "events": [...]}
/// The events are those of the replacement clips.
class AnimatorOverride {
public:
    /// The cached set of a resource path ("anim/hero_gun"); null, with `error` naming the file, when
    /// it is missing or broken.
    static const AnimatorOverride* find(std::string_view path, std::string* error = nullptr);
    /// Reads a set from JSON; throws a LoadError naming `file` and the place.
    static std::unique_ptr<AnimatorOverride> parse(const Json& root, std::string name, const std::string& file);
    /// Every set read so far, in the order they were first asked for.
    static const std::vector<const AnimatorOverride*>& loaded();

    const std::string& name() const { return name_; }
    /// The clip played in place of `clip` ("sheet/clip"): the replacement, or `clip` itself.
    const std::string& clipFor(const std::string& clip) const;
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> clips_;
    std::vector<AnimationEvent> events_;
};

/// Override fields are resource paths ("anim/hero_gun"); a missing or broken set is a load error.
template <> struct FieldCodec<const AnimatorOverride*> {
    static constexpr const char* type = "animoverride";
    static void read(const Json& j, const AnimatorOverride*& v, FieldContext& c) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) c.fail("expected an override set such as \"anim/hero_gun\"");
        std::string error;
        v = AnimatorOverride::find(j.get<std::string>(), &error);
        if (!v) c.fail(error);
    }
    static Json write(const AnimatorOverride* v) { return v ? Json(v->name()) : Json(nullptr); }
};

}  // namespace rt
