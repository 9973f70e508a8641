#pragma once
// A scratch assets folder with a small tileset, and builders for the Tiled maps the tests convert.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/LoadError.h"
#include "runtime/data/Assets.h"
#include "runtime/data/TiledMapConverter.h"

namespace tiledtest {

namespace fs = std::filesystem;
using rt::Json;

constexpr uint32_t kFlipH = 0x80000000u;
constexpr uint32_t kFlipV = 0x40000000u;
constexpr uint32_t kFlipD = 0x20000000u;


inline Json property(const std::string& name, const std::string& type, Json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// 4 tiles of 16 px; tile 1 solid "Ground", tile 2 a "Through" platform, tile 3 a slope rising to the right.
inline Json groundTileset() {
    return {{"name", "ground"}, {"image", "../tiles/ground.png"}, {"columns", 4}, {"tilecount", 4},
            {"tilewidth", 16}, {"tileheight", 16}, {"margin", 0}, {"spacing", 0},
            {"tiles", {{{"id", 0}, {"properties", {property("layer", "string", "Ground")}}},
                       {{"id", 1}, {"properties", {property("layer", "string", "Ground"), property("tag", "string", "Through")}}},
                       {{"id", 2}, {"properties", {property("layer", "string", "Ground"), property("points", "string", "0,0 1,0 1,1")}}}}}};
}

inline Json tileLayer(const std::string& name, int w, int h, std::vector<uint32_t> data) {
    return {{"type", "tilelayer"}, {"name", name}, {"width", w}, {"height", h}, {"data", data},
            {"visible", true}, {"opacity", 1}};
}

inline Json objectLayer(const std::string& name, Json objects) {
    return {{"type", "objectgroup"}, {"name", name}, {"objects", std::move(objects)}, {"visible", true}, {"opacity", 1}};
}

// A 6x4 map of 16 px tiles. A list of layers, not a Json: compilers differ on whether "{layer}" makes
// a Json array of one or a copy of the layer.
inline Json map(const std::vector<Json>& layers, Json properties = Json::array()) {
    Json tileset = groundTileset();
    tileset["firstgid"] = 1;
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", 6}, {"height", 4},
            {"tilewidth", 16}, {"tileheight", 16}, {"tilesets", Json::array({tileset})}, {"layers", layers},
            {"properties", std::move(properties)}};
}

/// A map of the fixture folder (assets/ beside the tests: maps as Tiled saved them), converted with
/// that folder as the assets.
inline Json convertFixture(const std::string& relative) {
    const std::string previousRoot = rt::Assets::root();
    const fs::path assets = fs::path(PLATFORMER_SOURCE_DIR) / "tests/runtime/data/tiled/assets";
    rt::Assets::setRoot(assets.string());
    try {
        Json out = rt::TiledMapConverter::convert((assets / relative).string());
        rt::Assets::setRoot(previousRoot);
        return out;
    } catch (...) {
        rt::Assets::setRoot(previousRoot);
        throw;
    }
}

class TiledMapConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = rt::Assets::root();
        base_ = fs::temp_directory_path() / ("tiled_test_" + std::to_string(getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        root_ = base_ / "assets";
        fs::remove_all(base_);
        rt::Assets::setRoot(root_.string());
        write("tiles/ground.png", "png");
        write("../outside.png", "png");
    }
    void TearDown() override {
        rt::Assets::setRoot(previousRoot_);
        fs::remove_all(base_);
    }

    std::string write(const std::string& relative, const std::string& text) {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }
    std::string writeJson(const std::string& relative, const Json& j) { return write(relative, j.dump()); }

    Json convert(const Json& m) { return rt::TiledMapConverter::convert(writeJson("levels/a.tmj", m)); }

    // The error converting a map under the assets, or "" when it converts.
    std::string errorOf(const std::string& file, rt::TiledMapConverter::Files files = rt::TiledMapConverter::Files::AssetsOnly) {
        try {
            rt::TiledMapConverter::convert((root_ / file).string(), files);
        } catch (const rt::LoadError& e) {
            return e.what();
        }
        return "";
    }

    // The error for a map, checked to start with the file it names and to contain `place`.
    std::string error(const std::string& file, const std::string& place) {
        const std::string message = errorOf(file);
        if (message.empty()) ADD_FAILURE() << "no error for " << file;
        EXPECT_EQ(message.rfind((root_ / file).string(), 0), 0u) << message;
        EXPECT_NE(message.find(place), std::string::npos) << message;
        return message;
    }

    fs::path base_, root_;
    std::string previousRoot_;
};

}  // namespace tiledtest
