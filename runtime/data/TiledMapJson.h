#pragma once
#include <string>

#include "runtime/data/Template.h"

namespace rt {

/// One Tiled file (map, tileset or object template) being read, in Tiled's JSON document form
/// whichever format it was saved in. Every accessor checks the JSON type and fails with a LoadError
/// "<file>: <where>: <what>", so bad input never reaches a crash.
///
/// The files a map uses (tilesets, templates, images) must lie under the assets folder, or, for a
/// map a designer plays from their own folder, under `ownFolder` too: a crafted path never reaches
/// any other file.
class TiledMapJson {
public:
    /// Reads and parses `file`: JSON (.tmj, .tsj, .tj) or XML (.tmx, .tsx, .tx, or text starting with
    /// "<"); throws LoadError when it cannot be read or parsed.
    explicit TiledMapJson(std::string file, std::string ownFolder = {});
    /// A file already parsed.
    TiledMapJson(std::string file, Json root, std::string ownFolder = {});
    /// A file's text already read.
    static TiledMapJson parse(std::string file, const std::string& text, std::string ownFolder = {});

    /// Whether a file is one of Tiled's XML formats, by its name.
    static bool isXmlFile(const std::string& file);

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
    /// The file `relative` (as written in this file) names, when it exists under the assets folder or
    /// the map's own folder; fails naming `what` otherwise.
    std::string usedFile(const std::string& relative, const std::string& what, const std::string& where) const;
    /// An image for the renderer: assets-relative under the assets folder, else an absolute path.
    std::string imagePath(const std::string& file) const;
    /// Another file the map uses, read under the same rules.
    TiledMapJson open(const std::string& file) const { return TiledMapJson(file, ownFolder_); }

private:
    std::string file_;
    Json root_;
    std::string ownFolder_;
};

}  // namespace rt
