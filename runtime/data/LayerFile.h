#pragma once
#include <string>

namespace rt {

/// Reads the 32 layer names (assets/layers.json: {"layers": [names by index]}) into rt::Layers.
/// False with `error` naming the file and the fault.
bool loadLayerFile(const std::string& file, std::string& error);

}  // namespace rt
