/*
 * Renders a two-coloured sprite off screen and reads pixels back to check how textureOffsetX
 * slides the picture inside its frame. The fixture writes its own image and sheet to a temporary
 * asset folder, then builds a world with a renderer, a camera and one layer. Each case sets an
 * offset, takes a screenshot and samples four points along the middle line.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "player/camera/ScrollingSpriteRenderer.h"
#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"

namespace {

// 320 x 180 pixels at size 5: 18 pixels per unit, world (x, y) at pixel (160 + 18 x, 90 - 18 y).
constexpr int kWidth = 320, kHeight = 180;

/// A 2 x 1 unit frame, red on its left half and blue on its right, drawn off screen at the origin.
class ScrollingSpriteRendererTest : public ::testing::Test {
protected:
    // The order matters: the files have to exist and the asset root has to point at them before
    // the sprite is looked up. A failed assertion here skips the test body, but TearDown still
    // runs.
    void SetUp() override {
        previousRoot = rt::Assets::root();
        std::filesystem::create_directories(dir / "sprites");
        writeSplitPng((dir / "sprites/scroll.png").string());
        std::ofstream(dir / "sprites/scroll.json")
            << R"({"image": "scroll.png", "pixelsPerUnit": 32, "frames": {"split": {"x": 0, "y": 0, "w": 64, "h": 32}}})";
        rt::Assets::setRoot(dir.string());

        std::string error;
        auto r = rt::Renderer::offscreen(kWidth, kHeight, error);
        ASSERT_TRUE(r) << error;
        renderer = &world.addSystem(std::move(r));
        rt::Entity& cam = world.create("Camera");
        cam.setPosition(rt::Vec3{0, 0, -10});
        cam.add<rt::Camera>();
        layer = &world.create("Layer").add<ScrollingSpriteRenderer>();
        // The name joins the sheet file and the frame inside it; 64 x 32 pixels at 32 per unit
        // make the 2 x 1 unit picture.
        layer->sprite = rt::Sprite::find("scroll/split");
        ASSERT_TRUE(layer->sprite);
    }
    void TearDown() override {
        // The asset root and the screen size are set through static calls and outlast the fixture,
        // so both are put back for later tests in the same process.
        rt::Assets::setRoot(previousRoot);
        rt::Application::setScreenSize(1280, 720);
        std::filesystem::remove_all(dir);
    }

    // The surface pitch is in bytes, so it is divided by 4 to step whole rows of 32-bit pixels,
    // including any padding at the row's end.
    static void writeSplitPng(const std::string& file) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < 32 ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 255);
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    /// Whether the picture is red (rather than blue) at world x on the middle line.
    bool redAt(SDL_Surface* s, float worldX) const {
        // The loaded picture may have fewer than four bytes per pixel, so just that many are
        // copied over a zeroed value. For x = -0.75 the column is 160 - 13.5, cut to 146.
        Uint32 value = 0;
        const auto* row = static_cast<const Uint8*>(s->pixels) + (kHeight / 2) * s->pitch;
        std::memcpy(&value, row + static_cast<int>(160 + 18 * worldX) * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_Color c{};
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        EXPECT_TRUE((c.r > 200 && c.b < 50) || (c.b > 200 && c.r < 50)) << "neither red nor blue at " << worldX;
        return c.r > 200;
    }

    // The request has to come before the step, because the file is read straight after that one
    // frame. If loading fails the returned pointer is empty, which the caller must check before
    // sampling.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shoot() {
        const std::string file = (dir / "shot.png").string();
        renderer->requestScreenshot(file);
        world.step(1 / 60.0f);
        SDL_Surface* s = IMG_Load(file.c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        return {s, SDL_FreeSurface};
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scroll-test-" + std::to_string(::getpid()));
    std::string previousRoot;
    rt::World world;
    // Borrowed: the world takes ownership of the renderer in SetUp.
    rt::Renderer* renderer = nullptr;
    ScrollingSpriteRenderer* layer = nullptr;
};

struct ScrollCase {
    float offset;
    bool redAtQuarters[4];  // at x = -0.75, -0.25, 0.25, 0.75
};

class ScrollingSpriteRendererCases : public ScrollingSpriteRendererTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollingSpriteRendererCases, SlidesThePictureLeftAndWrapsItRound) {
    layer->textureOffsetX = GetParam().offset;
    auto shot = shoot();
    ASSERT_TRUE(shot);
    // Colour edges fall on multiples of 0.5 for the offsets used, so these points stay 0.25 away
    // from them and never hit a blended pixel.
    const float xs[4] = {-0.75f, -0.25f, 0.25f, 0.75f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(redAt(shot.get(), xs[i]), GetParam().redAtQuarters[i]) << "offset " << GetParam().offset << ", x " << xs[i];
}

// An offset is a share of the picture's width: 0.25 slides it left by 0.5 units, so red covers
// -1.5 to -0.5 and its cut-off part reappears at 0.5 to 1. A negative offset slides it right, and
// 1.5 must look the same as 0.5.
INSTANTIATE_TEST_SUITE_P(Offsets, ScrollingSpriteRendererCases,
                         ::testing::Values(ScrollCase{0, {true, true, false, false}},
                                           ScrollCase{0.25f, {true, false, false, true}},
                                           ScrollCase{0.5f, {false, false, true, true}},
                                           ScrollCase{-0.25f, {false, true, true, false}},
                                           ScrollCase{1.5f, {false, false, true, true}}));

}  // namespace
