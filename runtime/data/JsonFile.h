#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

/// A data file read as JSON. Throws LoadError naming the file and what is wrong with it: missing, a
/// folder, a Tiled XML file (only Tiled's JSON formats are read), or broken JSON.
nlohmann::json readJsonFile(const std::string& file);

}  // namespace rt
