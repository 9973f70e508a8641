/*
 * Reads a help row from JSON; the keys here must match those the header's writer uses.
 */
#include "menus/mainmenu/HelpRow.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<HelpRow>::read(const Json& j, HelpRow& v, FieldContext& c) {
    record_codec::expectObject(j, {"keys", "action"}, c);
    record_codec::readMember(j, "keys", v.keys, c);
    record_codec::readMember(j, "action", v.action, c);
}
