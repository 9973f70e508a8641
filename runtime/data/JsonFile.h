#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

/// A data file's whole text. Throws LoadError naming the file when it is missing, a folder or unreadable.
std::string readDataFile(const std::string& file);
/// `text` parsed as JSON; throws LoadError naming `file` and the byte where it breaks.
nlohmann::json parseJson(const std::string& file, const std::string& text);
/// A data file read as JSON. Throws LoadError naming the file and what is wrong with it: missing, a
/// folder, an XML file, or broken JSON.
nlohmann::json readJsonFile(const std::string& file);

}  // namespace rt
