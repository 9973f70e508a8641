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
    /// Decodes `columns` x `rows` gids from `data` written in `encoding` ("csv", "base64" or "" for a
    /// list) and `compression` ("", "zlib", "gzip", "zstd"). Anything else, or data that is cut
    /// short, corrupt or of another size, fails through `file` naming `where` and what is wrong. At most
    /// `columns` x `rows` gids are ever unpacked: the caller bounds them.
    static std::vector<uint32_t> decode(const TiledMapJson& file, const Json& data, const std::string& encoding,
                                        const std::string& compression, int columns, int rows, const std::string& where);
};

}  // namespace rt
