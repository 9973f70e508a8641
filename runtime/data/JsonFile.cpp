#include "runtime/data/JsonFile.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"

namespace rt {
namespace {

bool isTiledXml(const std::string& file, const std::string& text) {
    for (const char* ext : {".tmx", ".tsx", ".tx"})
        if (file.ends_with(ext)) return true;
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '<';
}

}  // namespace

nlohmann::json readJsonFile(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw LoadError(file + ": a folder, not a file");
    std::string text;
    if (!Assets::readFile(file, text)) throw LoadError(file + ": cannot read the file");
    if (isTiledXml(file, text))
        throw LoadError(file + ": a Tiled XML file; only Tiled's JSON formats are read (.tmj maps, .tsj tilesets, .tj "
                               "templates): save it as JSON in Tiled");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(file + ": broken JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    }
}

}  // namespace rt
