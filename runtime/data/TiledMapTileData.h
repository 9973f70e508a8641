#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/data/TiledMapJson.h"

namespace rt {

/// The gids of one tile layer (or one chunk of an infinite map's layer) as Tiled saves them: a list
/// of numbers, CSV text, or base64 text of little-endian 32-bit gids, uncompressed or compressed with
/// zlib, gzip or zstd.
class TiledMapTileData {
public:
    /// 4096 x 4096: far more than a level needs, and a bound on what a crafted size makes us allocate.
    static constexpr size_t kMaxTiles = size_t{1} << 24;

    /// Decodes `columns` x `rows` gids from `data` written in `encoding` ("csv", "base64" or "" for a
    /// list) and `compression` ("", "zlib", "gzip", "zstd"). Anything else, or data that is cut
    /// short, corrupt or of another size, fails through `file` naming `where` and what is wrong.
    static std::vector<uint32_t> decode(const TiledMapJson& file, const Json& data, const std::string& encoding,
                                        const std::string& compression, int columns, int rows, const std::string& where);
};

}  // namespace rt
