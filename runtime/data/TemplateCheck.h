#pragma once
#include <string>

namespace rt {

/// Builds every template loaded so far, and every template those name in turn, in a world of its own
/// where no behaviour runs; returns the first error (file and place in it), or "". Run before play
/// starts, so that what a level only makes later (a drop, a bullet's effect) fails at once too.
std::string checkLoadedTemplates();

}  // namespace rt
