#pragma once
// Tile data written as Tiled writes it: base64 text of little-endian gids, raw or compressed with
// zlib, gzip or zstd. Tests build their layers in every format from one list of gids.
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>
#include <zstd.h>

namespace tiledencoding {

inline std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) out.push_back(k <= (bytes.size() - i) ? digits[chunk >> (18 - 6 * k) & 63] : '=');
    }
    return out;
}

inline std::string littleEndian(const std::vector<uint32_t>& gids) {
    std::string out;
    for (uint32_t gid : gids)
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>(gid >> (8 * k) & 0xFF));
    return out;
}

// `windowBits` 15 for a zlib stream, 15 + 16 for gzip.
inline std::string deflated(const std::string& bytes, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

inline std::string compressed(const std::string& bytes, const std::string& compression) {
    if (compression == "zlib") return deflated(bytes, 15);
    if (compression == "gzip") return deflated(bytes, 15 + 16);
    if (compression == "zstd") {
        std::string out(ZSTD_compressBound(bytes.size()), '\0');
        out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
        return out;
    }
    return bytes;
}

/// The "data" text of a layer in base64 with `compression` ("" for none).
inline std::string encoded(const std::vector<uint32_t>& gids, const std::string& compression) {
    return base64(compressed(littleEndian(gids), compression));
}

/// Every way Tiled saves tile data: {encoding, compression}.
struct Format {
    const char* encoding;
    const char* compression;
};
inline const std::vector<Format>& everyFormat() {
    static const std::vector<Format> formats = {{"csv", ""}, {"base64", ""}, {"base64", "zlib"}, {"base64", "gzip"}, {"base64", "zstd"}};
    return formats;
}

}  // namespace tiledencoding
