/*
 * Hands out consecutive numbers from zero, in order of first request.
 */
#include "runtime/core/TypeId.h"

namespace rt {

uint32_t TypeId::next() {
    static uint32_t count = 0;
    return count++;
}

}  // namespace rt
