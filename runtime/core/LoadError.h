#pragma once
#include <stdexcept>
#include <string>

namespace rt {

/// A template, scene or map that cannot be loaded; the message names the file and the place in it.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
