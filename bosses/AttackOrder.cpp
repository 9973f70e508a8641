/*
 * Converts one attack order group to and from JSON, member by member; read and write must use the
 * same three keys, or data written here would not come back the same when read.
 */
#include "bosses/AttackOrder.h"

#include "session/RecordCodec.h"

void rt::FieldCodec<AttackOrder>::read(const Json& j, AttackOrder& v, FieldContext& c) {
    record_codec::expectObject(j, {"delayMin", "delayMax", "attackRandomList"}, c);
    record_codec::readMember(j, "delayMin", v.delayMin, c);
    record_codec::readMember(j, "delayMax", v.delayMax, c);
    record_codec::readMember(j, "attackRandomList", v.attackRandomList, c);
}

rt::Json rt::FieldCodec<AttackOrder>::write(const AttackOrder& v) {
    return {{"delayMin", v.delayMin},
            {"delayMax", v.delayMax},
            {"attackRandomList", FieldCodec<std::vector<Attacks>>::write(v.attackRandomList)}};
}
