#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/render/Camera.h"
#include "runtime/render/FramePacer.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SortingLayers.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteSheet.h"
#include "runtime/render/TileMapRenderer.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UiRenderer.h"

namespace {

// A 64 x 64 sheet of four 32 x 32 tiles in a private assets folder (one per run: sheets stay cached).
std::filesystem::path makeAssets() {
    static const auto dir = std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(SDL_GetPerformanceCounter()));
    if (std::filesystem::exists(dir)) return dir;
    std::filesystem::create_directories(dir / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, (dir / "sprites/tiles.png").c_str());
    SDL_FreeSurface(s);
    FILE* f = std::fopen((dir / "sprites/tiles.json").c_str(), "w");
    std::fputs(R"({"image": "tiles.png", "frames": {"a": {"x": 0, "y": 0, "w": 32, "h": 32}}})", f);
    std::fclose(f);
    rt::Assets::setRoot(dir.string());
    rt::SortingLayers::set({"Background", "Default", "Top"});
    return dir;
}

// A level-sized frame at 1280 x 720 with the software renderer (a headless screenshot's cost): a 300 x 40 tile map (the view
// shows about 18 x 10 of it), `state.range(0)` sprites in view, and a small HUD.
void SoftwareFrame(benchmark::State& state) {
    makeAssets();
    rt::World world;
    std::string error;
    rt::Renderer& renderer = world.addSystem(rt::Renderer::offscreen(1280, 720, error));
    rt::UiRenderer::attach(renderer);
    rt::Entity& cam = world.create("Camera");
    cam.setTag("MainCamera");
    cam.setPosition(rt::Vec3{150, -20, -10});
    cam.add<rt::Camera>();

    auto& map = world.create("Map").add<rt::TileMapRenderer>();
    map.width = 300;
    map.height = 40;
    map.tilesets = {{1, "sprites/tiles.png", 2, 32, 32, 0, 0, 4}};
    for (int i = 0; i < map.width * map.height; ++i) map.data.push_back(static_cast<uint32_t>(1 + i % 4));

    const rt::Sprite sprite = rt::Sprite::find("tiles/a");
    for (int i = 0; i < state.range(0); ++i) {
        rt::Entity& e = world.create("Sprite");
        e.setPosition(rt::Vec3{142.0f + static_cast<float>(i % 16), -24.0f + static_cast<float>(i / 16 % 9), 0});
        auto& r = e.add<rt::SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = i % 5;
    }
    rt::Entity& canvas = world.create("Canvas");
    canvas.add<rt::Canvas>();
    for (int i = 0; i < 8; ++i) {
        rt::Entity& e = world.create("Label", &canvas);
        auto& rect = e.add<rt::RectTransform>();
        rect.anchoredPosition = {-500.0f + 120.0f * static_cast<float>(i), 300};
        e.add<rt::Image>().color = {0, 0, 0, 0.5f};
        e.add<rt::Text>().text = "Монеты " + std::to_string(i);
    }
    world.step(1 / 60.0f);
    for (auto _ : state) {
        world.step(1 / 60.0f);
        renderer.render(world);  // off screen, frames are drawn only for screenshots
    }
    state.SetLabel(std::to_string(state.range(0)) + " sprites, 180 tiles and 8 HUD texts in view");
}
BENCHMARK(SoftwareFrame)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The window mode's wait for the next frame at 60 frames a second, as nothing else runs: the
// real time is the frame's length, the CPU time what the wait burns of a core.
void PacedFrameWait(benchmark::State& state) {
    rt::FramePacer pacer;
    pacer.wait(60);
    for (auto _ : state) benchmark::DoNotOptimize(pacer.wait(60));
}
BENCHMARK(PacedFrameWait)->Iterations(120)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
