/*
 * Reads data files and turns each failure into a LoadError that starts with the file's name.
 */
#include "runtime/data/JsonFile.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"

namespace rt {

std::string readDataFile(const std::string& file) {
    std::error_code ec;
    // Checked first because some platforms let a folder be opened as a stream.
    if (std::filesystem::is_directory(file, ec)) throw LoadError(file + ": a folder, not a file");
    std::string text;
    if (!Assets::readFile(file, text)) throw LoadError(file + ": cannot read the file");
    return text;
}

nlohmann::json parseJson(const std::string& file, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(file + ": broken JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    }
}

nlohmann::json readJsonFile(const std::string& file) {
    const std::string text = readDataFile(file);
    // JSON cannot begin with '<', so this gives a clearer message than the parser would. A blank
    // file goes on to the parser, which rejects it.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '<') throw LoadError(file + ": an XML file, not JSON");
    return parseJson(file, text);
}

}  // namespace rt
