/*
 * Turns the saved cells of one layer or chunk into exactly columns x rows 32-bit gids, row by row.
 * decode picks a route from the encoding and the JSON type of the data, and a short-lived Decoder
 * does the work. Base64 text passes through fromBase64, then decompressed, then the assembly of
 * four bytes into each gid. Every route ends in a count check, and every failure goes through the
 * file's fail, which throws, so a caller never gets a partial result.
 */
#include "runtime/data/TiledMapTileData.h"

#include <charconv>

#include <zlib.h>
#include <zstd.h>

namespace rt {
namespace {

// Keeps references to the file and to the caller's `where`, so a Decoder must not outlive the
// decode call that makes it.
class Decoder {
public:
    Decoder(const TiledMapJson& file, int columns, int rows, const std::string& where)
        : file_(file), columns_(columns), count_(static_cast<size_t>(columns) * static_cast<size_t>(rows)), where_(where) {}

    std::vector<uint32_t> list(const Json& data) const {
        if (!data.is_array()) fail("\"data\": expected a list of tile gids");
        checkCount(data.size());
        std::vector<uint32_t> gids(count_);
        for (size_t i = 0; i < count_; ++i) {
            const Json& v = data[i];
            // JSON stores an integer as unsigned or signed depending on how it was built:
            // XmlReader::number, for one, yields signed values. Both kinds are therefore accepted,
            // and the range is checked in 64 bits before narrowing, since flip flags can push a
            // gid up to 0xFFFFFFFF.
            const bool gid = v.is_number_unsigned() ? v.get<unsigned long long>() <= 0xFFFFFFFFull
                                                    : v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 0xFFFFFFFFll;
            if (!gid) fail(cell(i) + ": expected a tile gid");
            gids[i] = v.get<uint32_t>();
        }
        return gids;
    }

    std::vector<uint32_t> csv(const std::string& text) const {
        std::vector<uint32_t> gids;
        gids.reserve(count_);
        const char* at = text.data();
        const char* end = at + text.size();
        const auto skipBlank = [&] {
            while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
        };
        for (skipBlank(); at != end;) {
            uint32_t gid = 0;
            const auto [next, ec] = std::from_chars(at, end, gid);
            // Parsing into an unsigned 32-bit value makes from_chars refuse a minus sign, an empty
            // cell as in "1,,2", and a number above 4294967295. The index of the bad cell is the
            // number of gids read so far.
            if (ec != std::errc()) fail(cell(gids.size()) + ": expected a tile gid in the CSV data");
            gids.push_back(gid);
            at = next;
            skipBlank();
            // A comma after the last number is accepted, because the loop simply finds the end of
            // the text next.
            if (at != end && *at == ',') ++at;
            skipBlank();
        }
        checkCount(gids.size());
        return gids;
    }

    // Little-endian 32-bit gids, after undoing the compression.
    std::vector<uint32_t> base64(const std::string& text, const std::string& compression) const {
        const std::string bytes = decompressed(fromBase64(text), compression);
        if (bytes.size() % 4 != 0) fail("the tile data is " + std::to_string(bytes.size()) + " bytes, not a whole number of gids");
        checkCount(bytes.size() / 4);
        std::vector<uint32_t> gids(count_);
        for (size_t i = 0; i < count_; ++i) {
            // The cast to unsigned char comes first: a plain char of 0x80 or more may be negative,
            // and its sign bits would spill over the other bytes. Bytes 05 00 00 80 give
            // 0x80000005, which is tile 5 with the horizontal flip.
            const auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[4 * i + k])); };
            gids[i] = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        }
        return gids;
    }

private:
    // zlib's window bits: 15 with the zlib header, +16 for gzip's.
    static constexpr int kZlibHeader = 15, kGzipHeader = 15 + 16;

    [[noreturn]] void fail(const std::string& what) const { file_.fail(where_, what); }

    std::string decompressed(const std::string& packed, const std::string& compression) const {
        if (compression.empty()) return packed;
        if (compression == "zlib") return inflated(packed, kZlibHeader, "zlib");
        if (compression == "gzip") return inflated(packed, kGzipHeader, "gzip");
        if (compression == "zstd") return unzstd(packed);
        fail("unknown compression \"" + compression + "\"");
    }

    // Whitespace (Tiled indents the text in XML) is skipped; padding is optional.
    std::string fromBase64(const std::string& text) const {
        std::string out;
        out.reserve(text.size() / 4 * 3);
        uint32_t bits = 0;
        int held = 0;
        size_t padding = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
            if (ch == '=' && padding < 2) {
                ++padding;
                continue;
            }
            const int value = ch >= 'A' && ch <= 'Z'   ? ch - 'A'
                              : ch >= 'a' && ch <= 'z' ? ch - 'a' + 26
                              : ch >= '0' && ch <= '9' ? ch - '0' + 52
                              : ch == '+'              ? 62
                              : ch == '/'              ? 63
                                                       : -1;
            // Only whitespace or a second "=" may follow padding; a third "=" also lands here, as
            // it has no value of its own.
            if (value < 0 || padding > 0) fail("base64 data: not base64 at character " + std::to_string(i));
            // Each character adds six bits, and a byte leaves as soon as eight are held. Bits
            // already written stay in the upper part and are shifted out harmlessly, as at most
            // twelve are ever needed.
            bits = bits << 6 | static_cast<uint32_t>(value);
            held += 6;
            if (held >= 8) {
                held -= 8;
                out.push_back(static_cast<char>(bits >> held & 0xFF));
            }
        }
        // Leftover bits tell how the text ended: four characters leave 0, three leave 2 and two
        // leave 4, all of which are complete. A single extra character leaves 6 bits, too few for
        // a byte.
        if (held >= 6) fail("base64 data: cut short");
        return out;
    }

    // At most the layer's size is inflated: a crafted stream cannot blow up in memory.
    std::string inflated(const std::string& packed, int windowBits, const char* name) const {
        // The one byte beyond the expected size reveals oversized data: a 2x2 layer gets a buffer
        // of 17 bytes, and a stream that fills it holds more than the 16 bytes wanted.
        std::string out(count_ * 4 + 1, '\0');
        z_stream z{};
        if (inflateInit2(&z, windowBits) != Z_OK) fail(std::string(name) + " data: cannot start inflating");
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        z.avail_in = static_cast<uInt>(packed.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        const int status = inflate(&z, Z_FINISH);
        // Copied before inflateEnd so that the text does not depend on the stream's state; the
        // stream is ended before any failure is thrown, or its memory would leak.
        const std::string message = z.msg ? z.msg : "";
        const size_t produced = out.size() - z.avail_out;
        inflateEnd(&z);
        if (status == Z_STREAM_END) return out.substr(0, produced);
        if (status == Z_DATA_ERROR || status == Z_NEED_DICT) fail(std::string(name) + " data is corrupt (" + message + ")");
        // inflate stops in the same way when it runs out of room and when it runs out of input. A
        // full buffer means too much data, otherwise the input ended early.
        if (z.avail_out == 0) fail(std::string(name) + " data holds more than the layer's " + std::to_string(count_) + " tiles");
        fail(std::string(name) + " data is cut short");
    }

    std::string unzstd(const std::string& packed) const {
        std::string out(count_ * 4 + 1, '\0');
        ZSTD_DCtx* context = ZSTD_createDCtx();
        if (!context) fail("zstd data: cannot start decompressing");
        ZSTD_inBuffer in{packed.data(), packed.size(), 0};
        ZSTD_outBuffer to{out.data(), out.size(), 0};
        size_t left = 0;
        // One call may handle only part of the input. The loop runs until the frame is complete
        // (0), an error occurs, the input is used up or the buffer is full, and the checks below
        // tell these endings apart.
        do left = ZSTD_decompressStream(context, &to, &in);
        while (!ZSTD_isError(left) && left != 0 && in.pos < in.size && to.pos < to.size);
        ZSTD_freeDCtx(context);
        if (ZSTD_isError(left)) fail(std::string("zstd data is corrupt (") + ZSTD_getErrorName(left) + ")");
        if (to.pos == to.size) fail("zstd data holds more than the layer's " + std::to_string(count_) + " tiles");
        if (left != 0) fail("zstd data is cut short");
        if (in.pos < in.size) fail("zstd data has bytes after its end");
        out.resize(to.pos);
        return out;
    }

    void checkCount(size_t found) const {
        if (found != count_) fail("\"data\" has " + std::to_string(found) + " tiles, expected " + std::to_string(count_));
    }

    std::string cell(size_t i) const {
        // With 10 columns, index 23 is reported as tile (3, 2).
        return "tile (" + std::to_string(i % static_cast<size_t>(columns_)) + ", " + std::to_string(i / static_cast<size_t>(columns_)) + ")";
    }

    const TiledMapJson& file_;
    int columns_;
    size_t count_;
    const std::string& where_;
};

}  // namespace

std::vector<uint32_t> TiledMapTileData::decode(const TiledMapJson& file, const Json& data, const std::string& encoding,
                                               const std::string& compression, int columns, int rows, const std::string& where) {
    const Decoder decoder(file, columns, rows, where);
    if (!compression.empty() && encoding != "base64") file.fail(where, "compressed tile data must be base64");
    // CSV data may arrive as a real list or as text, such as the element text that XmlReader
    // passes on, so the JSON type decides between the two parsers.
    if (encoding.empty() || (encoding == "csv" && data.is_array())) return decoder.list(data);
    if (!data.is_string()) file.fail(where, "\"data\": expected " + encoding + " text");
    if (encoding == "csv") return decoder.csv(data.get<std::string>());
    if (encoding == "base64") return decoder.base64(data.get<std::string>(), compression);
    file.fail(where, "unknown tile data encoding \"" + encoding + "\"");
}

}  // namespace rt
