#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The drawing order of sorting layers, back to front, from `assets/sorting_layers.json`
/// ({"sortingLayers": ["Background", "Default", ...]}), read at first use.
class SortingLayers {
public:
    /// The layer's place in the order; an unknown name warns once and sorts as "Default".
    static int index(std::string_view name);
    /// Replaces the order (tests, tools).
    static void set(std::vector<std::string> names);

private:
    static const std::vector<std::string>& names();
    static std::vector<std::string>& storage();
};

}  // namespace rt
