#include "UiFixture.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "runtime/render/Renderer.h"
#include "runtime/ui/UiRenderer.h"

namespace rt::test {
namespace {

// 320 x 180 pixels: the 1280 x 720 canvas is drawn at a quarter.
TEST_F(UiFixture, CanvasDrawsOverTheWorldWithFillsTextAndGroupAlpha) {
    std::string error;
    auto owned = Renderer::offscreen(320, 180, error);
    ASSERT_TRUE(owned) << error;
    Renderer& renderer = world.addSystem(std::move(owned));
    UiRenderer::attach(renderer);
    make(R"({"tag": "MainCamera", "behaviours": [{"type": "Camera", "backgroundColor": "#000000"}]})");
    make(R"({"behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 100]},
                                       {"type": "Image", "color": "#0000ff", "fillMethod": "Horizontal", "fillAmount": 0.5}]},
        {"name": "Dial", "behaviours": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                                        {"type": "Image", "fillMethod": "Radial360", "fillAmount": 0.25, "fillOrigin": 2}]},
        {"name": "Label", "behaviours": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [200, 200]},
                                         {"type": "Text", "text": "Ж", "fontSize": 120, "alignment": "MiddleCenter", "color": "#ffff00"}]},
        {"name": "Hidden", "behaviours": [{"type": "CanvasGroup", "alpha": 0}], "children": [
            {"behaviours": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#ff0000"}]}]}
    ]})");
    const std::string file = (std::filesystem::temp_directory_path() / ("ui-draw-" + std::to_string(::getpid()) + ".png")).string();
    renderer.requestScreenshot(file);
    step();
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    std::filesystem::remove(file);
    const auto rgb = [&](int x, int y) {
        Uint8 r, g, b;
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint32 v = 0;
        std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    EXPECT_EQ(rgb(25, 12), 0x0000ff) << "left half of the bar filled";
    EXPECT_EQ(rgb(75, 12), 0x000000);
    EXPECT_EQ(rgb(185, 65), 0xffffff) << "a quarter turn clockwise from the top";
    EXPECT_EQ(rgb(135, 65), 0x000000);
    EXPECT_EQ(rgb(185, 115), 0x000000);
    int lit = 0;
    for (int y = 130; y < 180; ++y)
        for (int x = 270; x < 320; ++x) lit += rgb(x, y) == 0xffff00;
    EXPECT_GT(lit, 40) << "the Cyrillic letter is drawn";
    EXPECT_EQ(rgb(300, 20), 0x000000) << "a group with alpha 0 hides its subtree";
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace rt::test
