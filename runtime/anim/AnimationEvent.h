#pragma once
#include <string>
#include <vector>

#include "runtime/core/FieldCodec.h"
#include "runtime/core/Value.h"

namespace rt {

/// A key frame of a clip that runs an operation by name on the animated entity's behaviours:
///   {"clip": "hero/shoot", "frame": 2, "operation": "AnimFire", "arg": 1}
struct AnimationEvent {
    std::string clip;       ///< "sheet/clip"
    int frame = 0;          ///< fires when playback reaches the start of this frame
    std::string operation;
    Value arg;              ///< none, bool, int, float or string

    /// Reads an "events" list; throws a LoadError naming `file` and the entry.
    static std::vector<AnimationEvent> readList(const Json& list, const std::string& file);
};

}  // namespace rt
