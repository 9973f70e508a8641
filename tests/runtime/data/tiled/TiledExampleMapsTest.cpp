// The example maps Tiled ships (Debian's package "tiled", under /usr/share/doc/tiled/examples): the
// orthogonal ones that use only what the game supports load; every other one is one load error
// naming the feature. Debian gzips the larger files: the test unpacks a copy of the folder.
#include <zlib.h>

#include "tests/runtime/data/tiled/TiledMapFixture.h"

namespace {

using namespace tiledtest;

const fs::path kExamples = "/usr/share/doc/tiled/examples";

void gunzip(const fs::path& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    ASSERT_TRUE(in) << file;
    std::ofstream out(fs::path(file).replace_extension(), std::ios::binary);
    char buffer[65536];
    for (int n; (n = gzread(in, buffer, sizeof buffer)) > 0;) out.write(buffer, n);
    gzclose(in);
}

using TiledExampleMaps = TiledMapConverterTest;

TEST_F(TiledExampleMaps, OrthogonalMapsWithSupportedFeaturesLoadAndTheOthersNameWhatIsNot) {
    if (!fs::is_directory(kExamples)) GTEST_SKIP() << "Tiled's example maps are not installed (apt-get install tiled)";
    fs::copy(kExamples, root_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_))
        if (entry.path().extension() == ".gz") gunzip(entry.path());
    struct Example {
        const char* file;
        const char* error;  // "" when it loads
    };
    const Example examples[] = {
        {"desert.tmx", ""},
        {"hexagonal-mini.tmx", "only orthogonal maps are supported, not hexagonal"},
        {"test_hexagonal_tile_60x60x30.tmx", "not hexagonal"},
        {"isometric_grass_and_water.tmx", "not isometric"},
        {"isometric_staggered_grass_and_water.tmx", "not staggered"},
        {"perspective_walls.tmx", "tile offsets (\"tileoffset\") are not supported"},
        {"rpg/island.tmx", "tile animations are not supported"},
        {"sewers.tmx", "a transparent colour (\"transparentcolor\") is not supported"},
        {"sewer_automap/sewers.tmx", "a transparent colour"},
        {"sewer_automap/rule_001.tmx", "a transparent colour"},
        {"orthogonal-outside.tmx", "map properties: property \"enemyTint\": expected \"Type.field\""},
        {"sticker-knight/map/sandbox.tmx", "a tileset of single images is not supported"},
    };
    // The copy is the assets folder: paths between the examples' folders resolve.
    for (const Example& e : examples) {
        SCOPED_TRACE(e.file);
        const std::string message = errorOf(e.file);
        if (!*e.error) {
            EXPECT_EQ(message, "");
            EXPECT_FALSE(rt::TiledMapConverter::convert((root_ / e.file).string())["children"].empty());
            continue;
        }
        EXPECT_NE(message.find(e.error), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
