// A Tiled map as a level designer's editor might leave it, in JSON or XML: converted, built and
// played for 30 frames.
#include "fuzz/FuzzGame.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/TiledMapConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpGame();
    // Beside the shipped maps, so that their relative tileset paths resolve. The format is told by
    // the text: XML starts with "<".
    static const std::string file = rt::Assets::path("templates/LevelMap/Final Level/Fuzzed Map.tmj");
    std::shared_ptr<const rt::Template> level;
    try {
        const std::string text(reinterpret_cast<const char*>(data), size);
        level = rt::Template::fromJson(file, rt::TiledMapConverter::convertText(file, text));
    } catch (const rt::LoadError&) {
        return 0;
    }
    auto world = fuzz::makeWorld();
    if (rt::instantiate(*world, *level)) fuzz::play(*world, 30);
    return 0;
}
