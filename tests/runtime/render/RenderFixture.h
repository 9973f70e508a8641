#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"

namespace rt::test {

/// A private assets folder with a small sprite sheet "blocks" (blocks.png, 96x32: red, blue, and a
/// 64-wide frame "split" that is red on the left half and blue on the right), the sorting layers,
/// and helpers to build scenes from inline JSON.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Sprite sheets stay cached for the whole run, so the folder is one per process.
    static void TearDownTestSuite();

    void write(const std::string& relative, const std::string& text);
    /// Writes a PNG of `width` x `height` filled by `fill(x, y)`.
    void writePng(const std::string& relative, int width, int height, Color (*fill)(int x, int y));
    /// Instantiates an entity tree written as a template.
    Entity& make(const char* json);

    static std::filesystem::path folder();
    std::filesystem::path dir = folder();
    World world;

private:
    std::vector<std::shared_ptr<const Template>> templates_;
};

/// The colour of a pixel of a surface read back from a PNG.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y);

}  // namespace rt::test
