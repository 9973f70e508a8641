/*
 * Hands out one cast table per concrete class, made empty on first request and shared by every
 * later caller.
 */
#include "runtime/core/CastTable.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace rt {

CastTable& CastTable::of(const std::type_info& concrete) {
    static std::unordered_map<std::type_index, std::unique_ptr<CastTable>> tables;
    std::unique_ptr<CastTable>& table = tables[concrete];
    if (!table) table = std::make_unique<CastTable>();
    return *table;
}

}  // namespace rt
