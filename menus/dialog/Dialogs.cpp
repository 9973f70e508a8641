/*
 * Converts one dialogue line to and from JSON by member name. Reader and writer repeat the same
 * five keys, so a new member has to be added to the key list, the reads and the writer together.
 */
#include "menus/dialog/Dialogs.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<Dialogs>::read(const Json& j, Dialogs& v, FieldContext& c) {
    record_codec::expectObject(j, {"leftIcon", "rightIcon", "isLeftFirst", "messages", "soundMessages"}, c);
    record_codec::readMember(j, "leftIcon", v.leftIcon, c);
    record_codec::readMember(j, "rightIcon", v.rightIcon, c);
    record_codec::readMember(j, "isLeftFirst", v.isLeftFirst, c);
    record_codec::readMember(j, "messages", v.messages, c);
    record_codec::readMember(j, "soundMessages", v.soundMessages, c);
}

rt::Json rt::FieldCodec<Dialogs>::write(const Dialogs& v) {
    // The sprites and the clip pointer go through their own codecs; the bool and the string
    // convert to JSON directly.
    return {{"leftIcon", FieldCodec<Sprite>::write(v.leftIcon)},
            {"rightIcon", FieldCodec<Sprite>::write(v.rightIcon)},
            {"isLeftFirst", v.isLeftFirst},
            {"messages", v.messages},
            {"soundMessages", FieldCodec<const AudioClip*>::write(v.soundMessages)}};
}
