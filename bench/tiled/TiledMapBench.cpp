/*
 * Times the conversion of a generated Tiled map and the full loading of it into a world.
 * BenchLevel writes the map and the object templates to a temporary folder and points the asset
 * root there, so both benchmarks go through real files. The loading benchmark also registers the
 * behaviour types that the templates and map properties refer to by name.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/TiledMapConverter.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/RenderRegistration.h"

namespace {

namespace fs = std::filesystem;
using rt::Json;

constexpr int kColumns = 200, kRows = 30, kObjects = 300;

// Builds one custom property in Tiled's form. Names such as "Walker.speed" join a behaviour type
// and its field with a dot.
Json property(const std::string& name, const std::string& type, Json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Ground along the bottom three rows, floating platforms, slopes every 20 columns; enemies that refer
// to their neighbours, coins and triggers.
Json levelMap() {
    // Row by row from the top, with 0 for an empty cell: column c of row r is at r * kColumns + c.
    std::vector<uint32_t> data(kColumns * kRows, 0);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = kRows - 3; r < kRows; ++r) data[r * kColumns + c] = 1;
        // Four columns of platform, then a gap of three, at a height that varies with c % 3:
        // column 8 is filled in row 18, column 11 is too, and column 12 is empty.
        if (c % 7 < 4) data[(kRows - 10 - c % 3) * kColumns + c] = 2;
        // Row 26, directly on top of the ground, which fills rows 27 to 29.
        if (c % 20 == 0) data[(kRows - 4) * kColumns + c] = 3;
    }
    Json objects = Json::array();
    for (int i = 1; i <= kObjects; ++i) {
        Json o = {{"id", i}, {"name", i % 3 == 0 ? "Enemy" : "Coin"}, {"type", i % 3 == 0 ? "Walker" : "Coin"},
                  {"x", i * 10 % (kColumns * 16)}, {"y", 100}, {"width", 16}, {"height", 16}};
        o["properties"] = {property("Walker.speed", "float", 2.0), property("tag", "string", "Enemy")};
        // Points back at the object before it, so the first object has no reference: object 6, a
        // walker, names object 5, a coin.
        if (i > 1) o["properties"].push_back(property("Walker.next", "object", i - 1));
        if (i % 10 == 0) o["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}};
        objects.push_back(std::move(o));
    }
    // Cells hold firstgid plus the tile's id, so the 3 placed for slopes means id 2, the tile with
    // the triangle of points. A cell with 1 is plain ground, and one with 2 also carries the
    // "Through" tag.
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

// The map's objects: walkers that know their neighbour, and coins.
class Walker : public rt::Behaviour {
public:
    // Registered under this name in BM_LoadLevelMap; the map's "Walker.speed" gives 2 in place of
    // this default.
    float speed = 1;
    rt::EntityRef next;
};

// A folder with the map, its tileset image and the object templates, removed afterwards.
struct BenchLevel {
    // The process id keeps runs at the same time apart. root must stay declared before file, which
    // is built from it.
    fs::path root = fs::temp_directory_path() / ("tiled_bench_" + std::to_string(getpid()));
    std::string file = (root / "levels/level.tmj").string();
    BenchLevel() {
        fs::create_directories(root / "tiles");
        fs::create_directories(root / "levels");
        fs::create_directories(root / "templates");
        std::ofstream(root / "tiles/ground.png") << "png";
        // The temporary stream closes at the end of the statement, so the whole map is on disk
        // before anything reads it.
        std::ofstream(root / "levels/level.tmj") << levelMap().dump();
        std::ofstream(root / "templates/Walker.json")
            << R"({"name": "Walker", "layer": "Enemies", "behaviours": [{"type": "Walker"}, {"type": "BoxCollider2D"},
                  {"type": "Rigidbody2D", "bodyType": "Kinematic"}]})";
        std::ofstream(root / "templates/Coin.json")
            << R"({"name": "Coin", "behaviours": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3}]})";
        rt::Assets::setRoot(root.string());
        // These names must match the "Ground" in the tileset's properties and the "Enemies" in the
        // Walker template.
        rt::Layers::setName(9, "Ground");
        rt::Layers::setName(11, "Enemies");
    }
    ~BenchLevel() { fs::remove_all(root); }
};

void BM_ConvertLevelMap(benchmark::State& state) {
    BenchLevel level;
    for (auto _ : state) benchmark::DoNotOptimize(rt::TiledMapConverter::convert(level.file));
}
BENCHMARK(BM_ConvertLevelMap)->Unit(benchmark::kMillisecond);

// What loading a level costs: reading and converting the map, making every entity with its
// behaviours and colliders, and the first physics step that registers them.
void BM_LoadLevelMap(benchmark::State& state) {
    BenchLevel level;
    rt::registerPhysicsBehaviours();
    rt::registerRenderBehaviours();
    // Done once, before the loop, because the Walker template and the map name the type and its
    // fields as text.
    rt::TypeRegistry::global().add<Walker>("Walker").field("speed", &Walker::speed).field("next", &Walker::next);
    for (auto _ : state) {
        // Without this, later iterations could take the template from the cache, and the reading
        // and converting would drop out of the time.
        rt::Template::clearCache();
        // Held by pointer so that it can be destroyed while the timer is paused.
        auto world = std::make_unique<rt::World>();
        world->addSystem(std::make_unique<rt::Physics>());
        const rt::Template* map = rt::Template::fromFile(level.file);
        rt::InstantiateResult r = rt::instantiate(*world, *map);
        if (!r) state.SkipWithError(r.error.c_str());
        world->step(1 / 60.f);
        state.PauseTiming();  // tearing the world down is not part of loading
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelMap)->Unit(benchmark::kMillisecond);

}  // namespace
