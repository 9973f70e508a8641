/*
 * Loads small JSON layer files into a LayerMatrix and checks which layers collide afterwards, for
 * good files and for broken ones. The fixture registers names for layers 8 and 11 first, because a
 * file lists its ignored pairs by name and an unknown name makes the load fail. Inline texts go
 * through write to a temporary file, whose path load takes; a failure comes back as false plus an
 * error text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Layers.h"
#include "runtime/data/LayerFile.h"
#include "runtime/physics/LayerMatrix.h"

namespace rt::test {
namespace {

class LayerMatrixFile : public ::testing::Test {
protected:
    LayerMatrixFile() {
        Layers::setName(8, "Player");
        Layers::setName(11, "Enemies");
    }
    std::string write(const std::string& text) {
        // One file per process: CTest runs the cases of this suite side by side.
        const auto path = std::filesystem::temp_directory_path() / ("layer_matrix_test_" + std::to_string(::getpid()) + ".json");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. A second write in the same test replaces the first.
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(LayerMatrixFile, IgnoredPairsCollideNeitherWay) {
    LayerMatrix m;
    std::string error;
    ASSERT_TRUE(m.load(write(R"({"layers": [], "collision": {"ignore": [["Player", "Enemies"]]}})"), error)) << error;
    EXPECT_FALSE(m.collides(8, 11));
    EXPECT_FALSE(m.collides(11, 8));
    EXPECT_TRUE(m.collides(8, 8));
    // Every bit but 11 stays set, 0xFFFFF7FF, so layers the file leaves out still collide.
    EXPECT_EQ(m.mask(8).bits, ~(1u << 11));
    // Loading replaces the earlier pairs instead of adding to them.
    ASSERT_TRUE(m.load(write(R"({"layers": []})"), error)) << error;
    EXPECT_TRUE(m.collides(8, 11));
}

TEST_F(LayerMatrixFile, BadFilesNameTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"{not json", "not a JSON object"},
        {R"({"collision": []})", "expected {\"ignore\""},
        {R"({"collision": {"ignore": [["Player"]]}})", "collision.ignore[0]: expected two layer names"},
        {R"({"collision": {"ignore": [["Player", "Nobody"]]}})", "unknown layer \"Nobody\""},
    };
    for (const Case& c : cases) {
        LayerMatrix m;
        // Differs from the default, so a load that cleared the matrix before failing would show up
        // below.
        m.set(1, 2, false);
        std::string error;
        const std::string file = write(c.text);
        EXPECT_FALSE(m.load(file, error)) << c.text;
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_FALSE(m.collides(1, 2)) << "a failed load leaves the matrix as it was";
    }
    LayerMatrix m;
    std::string error;
    EXPECT_FALSE(m.load("/nonexistent/layers.json", error));
    EXPECT_NE(error.find("/nonexistent/layers.json"), std::string::npos);
}

TEST_F(LayerMatrixFile, TheGamesLayerFileLoads) {
    LayerMatrix m;
    std::string error;
    const std::string file = std::string(PLATFORMER_ASSETS_DIR) + "/layers.json";
    ASSERT_TRUE(loadLayerFile(file, error)) << error;  // the names first, as the program reads them
    EXPECT_TRUE(m.load(file, error)) << error;
    EXPECT_FALSE(m.collides(Layers::index("Player"), Layers::index("Platform"))) << "the character's body shoves no crate";
}

}  // namespace
}  // namespace rt::test
