/*
 * Unknown names are refused first; otherwise a misspelt "power" would look like a missing one and
 * leave the default.
 */
#include "session/UpgradeValue.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<UpgradeValue>::read(const Json& j, UpgradeValue& v, FieldContext& c) {
    record_codec::expectObject(j, {"price", "power"}, c);
    record_codec::readMember(j, "price", v.price, c);
    record_codec::readMember(j, "power", v.power, c);
}
