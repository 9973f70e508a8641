#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <typeinfo>

namespace rt {

/// What one concrete behaviour class converts to. For each type asked for (by TypeId) it keeps the
/// offset from the behaviour's base to that part of the object, learnt from one dynamic_cast: the
/// layout of a class is fixed, so the answer holds for every object of it.
class CastTable {
public:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNotA = INT32_MIN + 1;
    /// Types beyond this many are looked up with dynamic_cast every time.
    static constexpr uint32_t kCapacity = 256;

    /// The table of a class, made on its first use.
    static CastTable& of(const std::type_info& concrete);

    CastTable() { offsets_.fill(kUnknown); }
    int32_t offset(uint32_t typeId) const { return typeId < kCapacity ? offsets_[typeId] : kUnknown; }
    void remember(uint32_t typeId, int32_t offset) {
        if (typeId < kCapacity) offsets_[typeId] = offset;
    }

private:
    std::array<int32_t, kCapacity> offsets_;
};

}  // namespace rt
