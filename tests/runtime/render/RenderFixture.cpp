/*
 * Sets up the assets that render tests draw with and reads pixels back from what they drew. SetUp
 * runs before each test and writes the sprite sheet again into a folder named after the process,
 * which is deleted once, when the suite ends. Scenes come from inline JSON through make.
 */
#include "RenderFixture.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "runtime/data/Assets.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/render/SortingLayers.h"

namespace rt::test {

namespace {

// Columns 0 to 31 are red, 32 to 63 blue, and the last 32 change from red to blue at 80.
Color blocks(int x, int) {
    if (x < 32) return {1, 0, 0, 1};
    if (x < 64) return {0, 0, 1, 1};
    return x < 80 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
}

}  // namespace

void RenderFixture::SetUp() {
    registerRenderBehaviours();
    std::filesystem::create_directories(dir);
    Assets::setRoot(dir.string());
    SortingLayers::set({"Background", "Default", "Player", "Top"});
    writePng("sprites/blocks.png", 96, 32, blocks);
    write("sprites/blocks.json", R"({"image": "blocks.png", "pixelsPerUnit": 32,
        "frames": {"red": {"x": 0, "y": 0, "w": 32, "h": 32},
                   "blue": {"x": 32, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0]},
                   "split": {"x": 64, "y": 0, "w": 32, "h": 32}},
        "clips": {"flash": {"frames": ["red", "blue"], "fps": 4, "loop": false}}})");
}

std::filesystem::path RenderFixture::folder() {
    return std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
}

void RenderFixture::TearDownTestSuite() { std::filesystem::remove_all(folder()); }

void RenderFixture::write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << text;
}

void RenderFixture::writePng(const std::string& relative, int width, int height, Color (*fill)(int x, int y)) {
    std::filesystem::create_directories((dir / relative).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long,
            // not necessarily the width.
            const Color c = fill(x, y);
            auto* p = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
            *p = SDL_MapRGBA(s->format, Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a));
        }
    ASSERT_EQ(IMG_SavePNG(s, (dir / relative).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

Entity& RenderFixture::make(const char* json) {
    // The fixture keeps the template, so it is still there after this call returns.
    templates_.push_back(Template::fromJson("inline", Json::parse(json)));
    const InstantiateResult r = instantiate(world, *templates_.back());
    // Throwing ends the test, so callers can use the returned reference unchecked.
    if (!r) throw std::runtime_error(r.error);
    return *r.root;
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Color c{};
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    // Copies as many bytes as the format has per pixel, since a loaded PNG may have 3 or 4. A
    // plain 32-bit read could run past the last pixel.
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace rt::test
