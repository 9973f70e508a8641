/*
 * Links the live collectors into a stack through outer_, so they must end in reverse order of
 * creation, as scoped locals do.
 */
#include "runtime/data/BuildFailures.h"

namespace rt {
namespace {

BuildFailures*& innermost() {
    static BuildFailures* current = nullptr;
    return current;
}

}  // namespace

BuildFailures::BuildFailures() : outer_(innermost()) { innermost() = this; }

BuildFailures::~BuildFailures() { innermost() = outer_; }

bool BuildFailures::report(const std::string& error) {
    BuildFailures* taker = innermost();
    if (!taker) return false;
    // Later failures still count as taken.
    if (taker->first_.empty()) taker->first_ = error;
    return true;
}

}  // namespace rt
