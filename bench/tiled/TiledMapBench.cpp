#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/data/Assets.h"
#include "runtime/data/TiledMapConverter.h"

namespace {

namespace fs = std::filesystem;
using rt::Json;

constexpr int kColumns = 200, kRows = 30, kObjects = 300;

Json property(const std::string& name, const std::string& type, Json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Ground along the bottom three rows, floating platforms, slopes every 20 columns; enemies that refer
// to their neighbours, coins and triggers.
Json levelMap() {
    std::vector<uint32_t> data(kColumns * kRows, 0);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = kRows - 3; r < kRows; ++r) data[r * kColumns + c] = 1;
        if (c % 7 < 4) data[(kRows - 10 - c % 3) * kColumns + c] = 2;
        if (c % 20 == 0) data[(kRows - 4) * kColumns + c] = 3;
    }
    Json objects = Json::array();
    for (int i = 1; i <= kObjects; ++i) {
        Json o = {{"id", i}, {"name", i % 3 == 0 ? "Enemy" : "Coin"}, {"type", i % 3 == 0 ? "Walker" : "Coin"},
                  {"x", i * 10 % (kColumns * 16)}, {"y", 100}, {"width", 16}, {"height", 16}};
        o["properties"] = {property("Walker.speed", "float", 2.0), property("tag", "string", "Enemy")};
        if (i > 1) o["properties"].push_back(property("Walker.next", "object", i - 1));
        if (i % 10 == 0) o["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}};
        objects.push_back(std::move(o));
    }
    const Json tileset = {{"firstgid", 1}, {"name", "ground"}, {"image", "../tiles/ground.png"}, {"columns", 4},
                          {"tilecount", 4}, {"tilewidth", 16}, {"tileheight", 16},
                          {"tiles", {{{"id", 0}, {"properties", {property("layer", "string", "Ground")}}},
                                     {{"id", 1}, {"properties", {property("layer", "string", "Ground"), property("tag", "string", "Through")}}},
                                     {{"id", 2}, {"properties", {property("layer", "string", "Ground"), property("points", "string", "0,0 1,0 1,1")}}}}}};
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"width", kColumns}, {"height", kRows},
            {"tilewidth", 16}, {"tileheight", 16}, {"tilesets", {tileset}},
            {"layers", {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", kColumns}, {"height", kRows},
                         {"data", data}, {"visible", true}, {"opacity", 1}},
                        {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}, {"visible", true}, {"opacity", 1}}}}};
}

void BM_ConvertLevelMap(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("tiled_bench_" + std::to_string(getpid()));
    fs::create_directories(root / "tiles");
    fs::create_directories(root / "levels");
    std::ofstream(root / "tiles/ground.png") << "png";
    std::ofstream(root / "levels/level.tmj") << levelMap().dump();
    rt::Assets::setRoot(root.string());
    const std::string file = (root / "levels/level.tmj").string();
    for (auto _ : state) benchmark::DoNotOptimize(rt::TiledMapConverter::convert(file));
    fs::remove_all(root);
}
BENCHMARK(BM_ConvertLevelMap)->Unit(benchmark::kMillisecond);

}  // namespace
