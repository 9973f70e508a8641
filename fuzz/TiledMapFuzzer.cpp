// A Tiled map as a level designer's editor might leave it: converted, built and played for 30 frames.
#include "fuzz/FuzzGame.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/TiledMapConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpGame();
    std::optional<nlohmann::json> map = fuzz::parseJson(data, size);
    if (!map) return 0;
    // Beside the shipped maps, so that their relative tileset paths resolve.
    static const std::string file = rt::Assets::path("templates/LevelMap/Final Level/Fuzzed Map.tmj");
    std::shared_ptr<const rt::Template> level;
    try {
        level = rt::Template::fromJson(file, rt::TiledMapConverter::convert(file, std::move(*map)));
    } catch (const rt::LoadError&) {
        return 0;
    }
    auto world = fuzz::makeWorld();
    if (rt::instantiate(*world, *level)) fuzz::play(*world, 30);
    return 0;
}
