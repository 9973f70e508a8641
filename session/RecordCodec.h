#pragma once
#include <initializer_list>
#include <string>

#include "runtime/core/FieldCodec.h"

/// Reading small records (an object of named members) for field codecs.
namespace record_codec {

/// Fails unless `j` is an object whose members are all among `names`.
inline void expectObject(const rt::Json& j, std::initializer_list<const char*> names, rt::FieldContext& c) {
    if (!j.is_object()) c.fail("expected an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* name : names) known = known || key == name;
        if (!known) c.fail("unknown member \"" + key + "\"");
    }
}

/// Reads member `name` into `out` when present; a missing member keeps `out` as it is.
template <class T> void readMember(const rt::Json& j, const char* name, T& out, rt::FieldContext& c) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    c.pushPath(std::string(".") + name);
    rt::FieldCodec<T>::read(*it, out, c);
    c.popPath();
}

}  // namespace record_codec
