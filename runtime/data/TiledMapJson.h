#pragma once
#include <string>

#include "runtime/data/Template.h"

namespace rt {

/// One Tiled file (map, tileset or object template) being read. Every accessor checks the JSON type
/// and fails with a LoadError "<file>: <where>: <what>", so bad input never reaches a crash.
class TiledMapJson {
public:
    /// Reads and parses `file`; throws LoadError when it cannot be read or is not JSON.
    explicit TiledMapJson(std::string file);
    /// A file already parsed.
    TiledMapJson(std::string file, Json root);

    const std::string& file() const { return file_; }
    const Json& root() const { return root_; }

    [[noreturn]] void fail(const std::string& where, const std::string& what) const;

    /// A required member of an object.
    const Json& member(const Json& obj, const char* key, const std::string& where) const;
    /// Typed members; the fallback is used when the key is missing (none: the key is required).
    long long integer(const Json& obj, const char* key, const std::string& where) const;
    long long integer(const Json& obj, const char* key, const std::string& where, long long fallback) const;
    double number(const Json& obj, const char* key, const std::string& where, double fallback) const;
    bool flag(const Json& obj, const char* key, const std::string& where, bool fallback) const;
    std::string text(const Json& obj, const char* key, const std::string& where) const;
    std::string text(const Json& obj, const char* key, const std::string& where, const std::string& fallback) const;
    /// An array member, or an empty array when missing.
    const Json& list(const Json& obj, const char* key, const std::string& where) const;

    /// `relative` (as written in this file) as a path from the current folder.
    std::string sibling(const std::string& relative) const;
    /// `file` as a path relative to Assets::root(); fails when it is outside it or missing.
    std::string assetsRelative(const std::string& file, const std::string& where) const;

private:
    std::string file_;
    Json root_;
};

}  // namespace rt
