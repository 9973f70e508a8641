/*
 * Loads sets of clip replacements and answers which clip to play in place of another. find()
 * parses a file on first request and caches either the set or its error text; sets that parsed are
 * also listed in load order for loaded(). The cache owns the sets, and the list only points at
 * them.
 */
#include "runtime/anim/AnimatorOverride.h"

#include <map>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"

namespace rt {
namespace {

struct Cached {
    std::unique_ptr<AnimatorOverride> set;
    std::string error;
};

std::map<std::string, Cached, std::less<>>& cache() {
    static std::map<std::string, Cached, std::less<>> sets;
    return sets;
}

std::vector<const AnimatorOverride*>& loadedSets() {
    static std::vector<const AnimatorOverride*> sets;
    return sets;
}

}  // namespace

const AnimatorOverride* AnimatorOverride::find(std::string_view path, std::string* error) {
    auto& sets = cache();
    auto it = sets.find(path);
    if (it == sets.end()) {
        Cached c;
        const std::string file = Assets::path(std::string(path) + ".override.json");
        std::string text;
        try {
            if (!Assets::readFile(file, text)) throw LoadError(file + ": cannot read the override set");
            const Json root = Json::parse(text, nullptr, false);
            if (root.is_discarded()) throw LoadError(file + ": not valid JSON");
            c.set = parse(root, std::string(path), file);
        } catch (const LoadError& e) {
            c.error = e.what();
        }
        // A failed read is cached too, so it is not tried again; only a good set reaches the list,
        // which therefore holds no nulls.
        it = sets.emplace(std::string(path), std::move(c)).first;
        if (it->second.set) loadedSets().push_back(it->second.set.get());
    }
    if (error) *error = it->second.error;
    return it->second.set.get();
}

const std::vector<const AnimatorOverride*>& AnimatorOverride::loaded() { return loadedSets(); }

std::unique_ptr<AnimatorOverride> AnimatorOverride::parse(const Json& root, std::string name, const std::string& file) {
    if (!root.is_object()) throw LoadError(file + ": expected an object");
    auto set = std::make_unique<AnimatorOverride>();
    set->name_ = std::move(name);
    const auto clips = root.find("clips");
    if (clips == root.end() || !clips->is_object()) throw LoadError(file + ": \"clips\" must map clips to clips");
    // Only the replacement's form is checked. A key that matches no clip simply has no effect.
    for (const auto& [from, to] : clips->items()) {
        if (!to.is_string() || to.get<std::string>().find('/') == std::string::npos)
            throw LoadError(file + ": clips." + from + ": expected a clip \"sheet/clip\"");
        set->clips_.emplace_back(from, to.get<std::string>());
    }
    if (const auto events = root.find("events"); events != root.end()) set->events_ = AnimationEvent::readList(*events, file);
    return set;
}

// Replaces one step only: with a to b and b to c, asking for a gives b. Without a match the
// argument itself is returned by reference, so it must outlive the result.
const std::string& AnimatorOverride::clipFor(const std::string& clip) const {
    for (const auto& [from, to] : clips_)
        if (from == clip) return to;
    return clip;
}

}  // namespace rt
