#pragma once
#include <array>
#include <vector>

#include "runtime/core/FieldCodec.h"

/// The first boss's attacks, as level data names them.
enum class Attacks {
    None, Disappear, ThrowStone, SpeedAttack, SuperAttack, FallingObjAttack, FlyingAttack, FlyingThrow,
    FlyingSpreadBullet, TornadoAttack, Boomerang
};

template <> struct rt::EnumNames<Attacks> {
    static constexpr std::array names{"None", "Disappear", "ThrowStone", "SpeedAttack", "SuperAttack",
                                      "FallingObjAttack", "FlyingAttack", "FlyingThrow", "FlyingSpreadBullet",
                                      "TornadoAttack", "Boomerang"};
};

/// One group of the boss's attack order: a pause of [delayMin, delayMax] seconds, then one attack
/// drawn from the list.
struct AttackOrder {
    float delayMin = 1;
    float delayMax = 2;
    std::vector<Attacks> attackRandomList;
    bool operator==(const AttackOrder&) const = default;
};

/// Read from {"delayMin": 1, "delayMax": 2, "attackRandomList": ["ThrowStone", ...]}.
template <> struct rt::FieldCodec<AttackOrder> {
    static constexpr const char* type = "AttackOrder";
    static void read(const Json& j, AttackOrder& v, FieldContext& c);
    static Json write(const AttackOrder& v);
};
