/*
 * Converts one comic page to and from JSON by member name. The five keys appear in the expected
 * list, the reads and the writer, and have to stay the same in all three for a written page to
 * read back.
 */
#include "menus/dialog/SceneData.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<SceneData>::read(const Json& j, SceneData& v, FieldContext& c) {
    record_codec::expectObject(j, {"message", "sceneLengthTime", "stopBackgroundMusic", "activeObj", "sound"}, c);
    record_codec::readMember(j, "message", v.message, c);
    record_codec::readMember(j, "sceneLengthTime", v.sceneLengthTime, c);
    record_codec::readMember(j, "stopBackgroundMusic", v.stopBackgroundMusic, c);
    record_codec::readMember(j, "activeObj", v.activeObj, c);
    record_codec::readMember(j, "sound", v.sound, c);
}

rt::Json rt::FieldCodec<SceneData>::write(const SceneData& v) {
    // The entity reference and the clip pointer are written by their own codecs; the plain values
    // convert directly.
    return {{"message", v.message},
            {"sceneLengthTime", v.sceneLengthTime},
            {"stopBackgroundMusic", v.stopBackgroundMusic},
            {"activeObj", FieldCodec<EntityRef>::write(v.activeObj)},
            {"sound", FieldCodec<const AudioClip*>::write(v.sound)}};
}
