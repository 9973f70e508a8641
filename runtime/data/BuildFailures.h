#pragma once
#include <string>

namespace rt {

/// Takes the failed instantiations made while it lives (the innermost one takes them), so that a scene
/// whose content cannot be built fails as a whole instead of running without that content.
class BuildFailures {
public:
    BuildFailures();
    ~BuildFailures();
    BuildFailures(const BuildFailures&) = delete;
    BuildFailures& operator=(const BuildFailures&) = delete;

    /// The first failure taken, or "".
    const std::string& first() const { return first_; }
    /// Hands a failure to the innermost live collector; false when there is none.
    static bool report(const std::string& error);

private:
    BuildFailures* outer_;
    std::string first_;
};

}  // namespace rt
