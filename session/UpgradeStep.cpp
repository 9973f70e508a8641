/*
 * The member names are checked before reading, so a misspelt one fails and does not pass for a
 * missing member.
 */
#include "session/UpgradeStep.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<UpgradeStep>::read(const Json& j, UpgradeStep& v, FieldContext& c) {
    record_codec::expectObject(j, {"price", "damage"}, c);
    record_codec::readMember(j, "price", v.price, c);
    record_codec::readMember(j, "damage", v.damage, c);
}
