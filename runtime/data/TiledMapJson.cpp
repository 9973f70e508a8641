#include "runtime/data/TiledMapJson.h"

#include <filesystem>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"
#include "runtime/data/JsonFile.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

std::string joined(const std::string& where, const std::string& what) {
    return where.empty() ? what : where + ": " + what;
}

}  // namespace

TiledMapJson::TiledMapJson(std::string file) : file_(std::move(file)) {
    root_ = readJsonFile(file_);
    if (!root_.is_object()) fail("", "expected a JSON object");
}

TiledMapJson::TiledMapJson(std::string file, Json root) : file_(std::move(file)), root_(std::move(root)) {
    if (!root_.is_object()) fail("", "expected a JSON object");
}

void TiledMapJson::fail(const std::string& where, const std::string& what) const {
    throw LoadError(file_ + ": " + joined(where, what));
}

const Json& TiledMapJson::member(const Json& obj, const char* key, const std::string& where) const {
    if (!obj.is_object()) fail(where, "expected an object");
    auto it = obj.find(key);
    if (it == obj.end()) fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

long long TiledMapJson::integer(const Json& obj, const char* key, const std::string& where) const {
    const Json& v = member(obj, key, where);
    if (!v.is_number_integer()) fail(where, std::string("\"") + key + "\": expected an int");
    return v.get<long long>();
}

long long TiledMapJson::integer(const Json& obj, const char* key, const std::string& where, long long fallback) const {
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
    static const Json empty = Json::array();
    if (!obj.is_object() || !obj.contains(key)) return empty;
    const Json& v = obj[key];
    if (!v.is_array()) fail(where, std::string("\"") + key + "\": expected a list");
    return v;
}

std::string TiledMapJson::sibling(const std::string& relative) const {
    return (fs::path(file_).parent_path() / relative).lexically_normal().string();
}

std::string TiledMapJson::assetsRelative(const std::string& file, const std::string& where) const {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(Assets::root(), ec);
    const fs::path rel = fs::weakly_canonical(file, ec).lexically_relative(root);
    if (ec || rel.empty() || *rel.begin() == "..")
        fail(where, "\"" + file + "\" is outside the assets folder " + Assets::root());
    if (!fs::is_regular_file(file, ec)) fail(where, "no file \"" + file + "\"");
    return rel.generic_string();
}

}  // namespace rt
