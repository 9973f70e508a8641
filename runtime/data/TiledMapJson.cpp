/*
 * Gives access to one Tiled file as a JSON tree, whichever of the two formats its text has. The
 * accessors check each field's type and throw a LoadError with the file and the place in it, so
 * callers need no checks of their own for what they read. Paths found in the file are resolved
 * against its folder and can be tested for lying in a permitted one. All ways of opening end in
 * the constructor that takes a parsed root.
 */
#include "runtime/data/TiledMapJson.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"
#include "runtime/data/JsonFile.h"
#include "runtime/data/TiledMapXml.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

std::string joined(const std::string& where, const std::string& what) {
    return where.empty() ? what : where + ": " + what;
}

bool startsWithTag(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '<';
}

// `file` as a path from `folder`, links followed: empty or starting with ".." when it lies outside.
fs::path relativeTo(const fs::path& file, const fs::path& folder) {
    // On an error the result is an empty path, which isInside() takes as outside.
    std::error_code fileError, folderError;
    const fs::path canonicalFile = fs::weakly_canonical(file, fileError);
    const fs::path canonicalFolder = fs::weakly_canonical(folder, folderError);
    return fileError || folderError ? fs::path() : canonicalFile.lexically_relative(canonicalFolder);
}

bool isInside(const fs::path& file, const fs::path& folder) {
    const fs::path rel = relativeTo(file, folder);
    // Compares the first path component, not a text prefix: "assets/maps/a.tmj" seen from "assets"
    // is "maps/a.tmj", while "other/a.tmj" is "../other/a.tmj". A folder whose name merely begins
    // with two dots still counts as inside.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

TiledMapJson::TiledMapJson(std::string file, std::string ownFolder)
    : TiledMapJson(parse(file, readDataFile(file), std::move(ownFolder))) {}

TiledMapJson::TiledMapJson(std::string file, Json root, std::string ownFolder)
    : file_(std::move(file)), root_(std::move(root)), ownFolder_(std::move(ownFolder)) {
    // Comes after the members are set, since fail() puts file_ into its message.
    if (!root_.is_object()) fail("", "expected a JSON object");
}

TiledMapJson TiledMapJson::parse(std::string file, const std::string& text, std::string ownFolder) {
    // Text starting with '<' cannot be JSON, so it is read as XML whatever the file's extension.
    // Parsing is a statement of its own because the next one moves `file` away.
    Json root = isXmlFile(file) || startsWithTag(text) ? TiledMapXml::read(file, text) : parseJson(file, text);
    return TiledMapJson(std::move(file), std::move(root), std::move(ownFolder));
}

bool TiledMapJson::isXmlFile(const std::string& file) {
    for (const char* ext : {".tmx", ".tsx", ".tx"})
        if (file.ends_with(ext)) return true;
    return false;
}

// Always throws; the accessors use the value right after their check on the strength of that.
void TiledMapJson::fail(const std::string& where, const std::string& what) const {
    throw LoadError(file_ + ": " + joined(where, what));
}

const Json& TiledMapJson::member(const Json& obj, const char* key, const std::string& where) const {
    if (!obj.is_object()) fail(where, "expected an object");
    auto it = obj.find(key);
    if (it == obj.end()) fail(where, std::string("missing \"") + key + "\"");
    // Refers into the tree, so it is valid only as long as the tree is.
    return *it;
}

long long TiledMapJson::integer(const Json& obj, const char* key, const std::string& where) const {
    const Json& v = member(obj, key, where);
    // A float is refused even when whole, such as 3.0; number() takes both kinds.
    if (!v.is_number_integer()) fail(where, std::string("\"") + key + "\": expected an int");
    return v.get<long long>();
}

long long TiledMapJson::integer(const Json& obj, const char* key, const std::string& where, long long fallback) const {
    // The fallback is for a missing key only. A key that is there with the wrong type, null
    // included, still fails.
    return obj.is_object() && obj.contains(key) ? integer(obj, key, where) : fallback;
}

double TiledMapJson::number(const Json& obj, const char* key, const std::string& where, double fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    const Json& v = obj[key];
    if (!v.is_number()) fail(where, std::string("\"") + key + "\": expected a number");
    return v.get<double>();
}

bool TiledMapJson::flag(const Json& obj, const char* key, const std::string& where, bool fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    const Json& v = obj[key];
    if (!v.is_boolean()) fail(where, std::string("\"") + key + "\": expected a bool");
    return v.get<bool>();
}

std::string TiledMapJson::text(const Json& obj, const char* key, const std::string& where) const {
    const Json& v = member(obj, key, where);
    if (!v.is_string()) fail(where, std::string("\"") + key + "\": expected a string");
    return v.get<std::string>();
}

std::string TiledMapJson::text(const Json& obj, const char* key, const std::string& where,
                               const std::string& fallback) const {
    return obj.is_object() && obj.contains(key) ? text(obj, key, where) : fallback;
}

const Json& TiledMapJson::list(const Json& obj, const char* key, const std::string& where) const {
    // Static, so that the reference returned for a missing list stays valid after the call.
    static const Json empty = Json::array();
    if (!obj.is_object() || !obj.contains(key)) return empty;
    const Json& v = obj[key];
    if (!v.is_array()) fail(where, std::string("\"") + key + "\": expected a list");
    return v;
}

std::string TiledMapJson::sibling(const std::string& relative) const {
    // Works on the text of the path alone: "../tiles/a.png" named in "maps/level.tmj" gives
    // "tiles/a.png". An absolute path replaces the folder.
    return (fs::path(file_).parent_path() / relative).lexically_normal().string();
}

std::string TiledMapJson::assetsRelative(const std::string& file, const std::string& where) const {
    if (!isInside(file, Assets::root())) fail(where, "\"" + file + "\" is outside the assets folder " + Assets::root());
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) fail(where, "no file \"" + file + "\"");
    // Written with forward slashes on every platform, so the stored path does not depend on where
    // it was made.
    return relativeTo(file, Assets::root()).generic_string();
}

std::string TiledMapJson::usedFile(const std::string& relative, const std::string& what, const std::string& where) const {
    const std::string file = sibling(relative);
    // The map's own folder counts only when one was given; the message names it under the same
    // condition.
    if (!isInside(file, Assets::root()) && (ownFolder_.empty() || !isInside(file, ownFolder_)))
        fail(where, what + " \"" + file + "\" is outside the assets folder " + Assets::root() +
                        (ownFolder_.empty() ? "" : " and the map's folder " + ownFolder_));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) fail(where, "no " + what + " \"" + file + "\"");
    return file;
}

std::string TiledMapJson::imagePath(const std::string& file) const {
    // A file under the assets gets a path relative to them, any other its canonical path.
    if (isInside(file, Assets::root())) return relativeTo(file, Assets::root()).generic_string();
    std::error_code ec;
    return fs::weakly_canonical(file, ec).generic_string();
}

}  // namespace rt
