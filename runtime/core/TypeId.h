#pragma once
#include <cstdint>

namespace rt {

/// A small dense number for each C++ type, handed out on first use: a cheap key for lookups by
/// type where typeid would compare names.
class TypeId {
public:
    template <class T> static uint32_t of() {
        static const uint32_t id = next();
        return id;
    }

private:
    static uint32_t next();
};

}  // namespace rt
