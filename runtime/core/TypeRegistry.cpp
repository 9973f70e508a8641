/*
 * Stores each behaviour class under its name and indexes the same record by C++ type. The name map
 * owns the records and the type map only points to them. Lookups return null for something
 * unknown, and instantiate() builds a behaviour that points back to its record.
 */
#include "runtime/core/TypeRegistry.h"

#include <algorithm>

namespace rt {

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type) {
    // Registering again refills the same record, so behaviours made earlier keep a valid type.
    std::unique_ptr<TypeInfo>& slot = byName_[name];
    if (!slot) slot = std::make_unique<TypeInfo>();
    *slot = TypeInfo{};
    // Moved only now, because the map lookup above still needed the name for its key.
    slot->name = std::move(name);
    slot->cppType = type;
    byType_[type] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    // Points into the vector, so adding fields to this record can invalidate it.
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
    const auto it = std::find_if(operations.begin(), operations.end(),
                                 [&](const OperationInfo& o) { return o.name == operationName; });
    return it == operations.end() ? nullptr : &*it;
}

std::unique_ptr<Behaviour> TypeInfo::instantiate() const {
    std::unique_ptr<Behaviour> b = create();
    // Set after create() returns, so a constructor cannot rely on it.
    b->type_ = this;
    return b;
}

}  // namespace rt
