#pragma once
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"

/// One page of a story comic: its caption, how long it stays, and what it brings on.
struct SceneData {
    std::string message;
    float sceneLengthTime = 3;  ///< game seconds
    bool stopBackgroundMusic = false;
    rt::EntityRef activeObj;    ///< switched on with the page (its picture)
    const rt::AudioClip* sound = nullptr;
};

/// In data: {"message": "...", "sceneLengthTime": 3, "stopBackgroundMusic": false,
/// "activeObj": "Pages/Page 1", "sound": "sounds/x"}; members optional.
template <> struct rt::FieldCodec<SceneData> {
    static constexpr const char* type = "SceneData";
    static void read(const Json& j, SceneData& v, FieldContext& c);
    static Json write(const SceneData& v);
};
