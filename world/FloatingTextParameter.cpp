/*
 * Converts a floating text's settings from and to JSON, using the same three keys in both
 * directions.
 */
#include "world/FloatingTextParameter.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<FloatingTextParameter>::read(const Json& j, FloatingTextParameter& v, FieldContext& c) {
    record_codec::expectObject(j, {"message", "localTextOffset", "textColor"}, c);
    record_codec::readMember(j, "message", v.message, c);
    record_codec::readMember(j, "localTextOffset", v.localTextOffset, c);
    record_codec::readMember(j, "textColor", v.textColor, c);
}

// The string goes into the JSON directly, while offset and colour pass through their own codecs.
rt::Json rt::FieldCodec<FloatingTextParameter>::write(const FloatingTextParameter& v) {
    return {{"message", v.message},
            {"localTextOffset", FieldCodec<Vec2>::write(v.localTextOffset)},
            {"textColor", FieldCodec<Color>::write(v.textColor)}};
}
