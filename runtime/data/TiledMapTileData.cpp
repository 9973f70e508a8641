#include "runtime/data/TiledMapTileData.h"

#include <charconv>

namespace rt {
namespace {

// 4096 x 4096 tiles: far more than a level needs, and a bound on what a crafted size makes us allocate.
constexpr size_t kMaxTiles = size_t{1} << 24;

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
            if (ec != std::errc()) fail(cell(gids.size()) + ": expected a tile gid in the CSV data");
            gids.push_back(gid);
            at = next;
            skipBlank();
            if (at != end && *at == ',') ++at;
            skipBlank();
        }
        checkCount(gids.size());
        return gids;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { file_.fail(where_, what); }

    void checkCount(size_t found) const {
        if (found != count_) fail("\"data\" has " + std::to_string(found) + " tiles, expected " + std::to_string(count_));
    }

    std::string cell(size_t i) const {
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
    if (static_cast<size_t>(columns) * static_cast<size_t>(rows) > kMaxTiles)
        file.fail(where, std::to_string(columns) + " x " + std::to_string(rows) + " tiles are more than a layer may have (" +
                             std::to_string(kMaxTiles) + ")");
    const Decoder decoder(file, columns, rows, where);
    if (!compression.empty() && encoding != "base64") file.fail(where, "compressed tile data must be base64");
    if (encoding.empty() || (encoding == "csv" && data.is_array())) return decoder.list(data);
    if (!data.is_string()) file.fail(where, "\"data\": expected " + encoding + " text");
    if (encoding == "csv") return decoder.csv(data.get<std::string>());
    file.fail(where, "unknown tile data encoding \"" + encoding + "\"");
}

}  // namespace rt
