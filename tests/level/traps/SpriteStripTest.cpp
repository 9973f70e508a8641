// The shipped spike strip drawn: its one-unit piece repeated along the map's rectangle, not stretched.
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/Application.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

// 320 x 180 pixels at size 1: 90 pixels per unit, the camera looking at (0, 0.25).
constexpr int kWidth = 320, kHeight = 180;
constexpr float kPixelsPerUnit = 90, kEyeY = 0.25f;

class SpriteStripTest : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        std::string error;
        auto r = rt::Renderer::offscreen(kWidth, kHeight, error);
        ASSERT_TRUE(r) << error;
        renderer = &world.addSystem(std::move(r));
        rt::Entity& cam = world.create("Camera");
        cam.setPosition(rt::Vec3{0, kEyeY, -10});
        cam.add<rt::Camera>().orthographicSize = 1;
    }
    void TearDown() override {
        rt::Application::setScreenSize(1280, 720);
        std::filesystem::remove(shot);
        TrapFixture::TearDown();
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shoot() {
        renderer->requestScreenshot(shot);
        world.step(kFrame);
        SDL_Surface* s = IMG_Load(shot.c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        return {s, SDL_FreeSurface};
    }

    static SDL_Color at(SDL_Surface* s, rt::Vec2 world) {
        const int x = static_cast<int>(kWidth / 2 + kPixelsPerUnit * world.x);
        const int y = static_cast<int>(kHeight / 2 - kPixelsPerUnit * (world.y - kEyeY));
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_Color c{};
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static bool steel(SDL_Color c) { return c.r > 100 && c.g > 100; }
    static bool background(SDL_Color c) { return c.r < 60 && c.b > 110; }

    std::string shot = (std::filesystem::temp_directory_path() / ("spikes-" + std::to_string(::getpid()) + ".png")).string();
    rt::Renderer* renderer = nullptr;
};

TEST_F(SpriteStripTest, TheShippedSpikesRepeatAlongTheirRectangleAndTheLastPieceIsCut) {
    // 2.5 units from x -1.25, standing on y 0: two whole pieces of four spikes and half of a third.
    place("Level/Spikes", {0, 0.25f}, {{"BoxCollider2D.size", {2.5, 0.5}}});
    auto s = shoot();
    ASSERT_TRUE(s);
    for (int k = 0; k < 10; ++k) {
        const float left = -1.25f + 0.25f * static_cast<float>(k);
        SCOPED_TRACE(testing::Message() << "spike " << k << " from x " << left);
        EXPECT_TRUE(steel(at(s.get(), {left + 0.125f, 0.3f}))) << "a spike's middle, half way up";
        EXPECT_FALSE(steel(at(s.get(), {left + 0.01f, 0.3f}))) << "the gap between two spikes";
        EXPECT_FALSE(background(at(s.get(), {left + 0.125f, 0.05f}))) << "the bar under the spikes";
    }
    for (const float x : {1.3f, 1.6f, -1.3f}) EXPECT_TRUE(background(at(s.get(), {x, 0.2f}))) << "nothing beyond the strip, at x " << x;
}

}  // namespace
