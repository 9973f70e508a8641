#pragma once
#include "runtime/core/Entity.h"
#include "runtime/core/EntityRef.h"

// Menu fields name entities; these reach what they carry and skip what is not set.
namespace uiref {

template <class T> T* get(const rt::EntityRef& ref) {
    rt::Entity* e = ref.get();
    return e ? e->get<T>() : nullptr;
}

inline void setActive(const rt::EntityRef& ref, bool active) {
    if (rt::Entity* e = ref.get()) e->setActive(active);
}

}  // namespace uiref
