#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Value.h"

namespace rt {

/// One configurable field of a behaviour class.
struct FieldInfo {
    std::string name;
    const char* type;   ///< codec type name ("float", "entity", "list", ...)
    Json defaultValue;  ///< the value a new behaviour has
    std::function<void(Behaviour&, const Json&, FieldContext&)> read;
    std::function<Json(const Behaviour&)> write;
};

/// One operation callable by name, with an optional argument.
struct OperationInfo {
    std::string name;
    std::function<void(Behaviour&, const Value&)> call;
};

/// A registered behaviour class: its name, factory, fields and named operations.
class TypeInfo {
public:
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    /// A new behaviour of this class, its type set.
    std::unique_ptr<Behaviour> instantiate() const;
};

}  // namespace rt
