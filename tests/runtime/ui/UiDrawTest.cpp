/*
 * Checks what the UI renderer really draws by rendering scenes offscreen and reading single pixels
 * back. Each test builds its entities from JSON, then hands a step to Picture, which captures that
 * one frame through a PNG file. Expected positions are canvas units divided by four, with y
 * counted down from the top. The renderer must be in the world before a scene is drawn, so the
 * fixture adds it before the camera and the canvases.
 */
#include "UiFixture.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "runtime/render/Renderer.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/UiRenderer.h"

namespace rt::test {
namespace {

/// The frame a step draws, as 0xRRGGBB pixels.
class Picture {
public:
    // The request has to come before the step, because drawing that frame is what writes the file.
    // The process id keeps test processes running side by side from sharing one file. A failed
    // load leaves the surface null, which loaded() reports and SDL_FreeSurface accepts.
    Picture(Renderer& renderer, const std::function<void()>& step) {
        const std::string file = (std::filesystem::temp_directory_path() / ("ui-draw-" + std::to_string(::getpid()) + ".png")).string();
        renderer.requestScreenshot(file);
        step();
        surface_ = IMG_Load(file.c_str());
        std::filesystem::remove(file);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    // Needs loaded() to be true and a point inside the picture. Rows are stepped by pitch, since
    // they may be wider than their pixels.
    int rgb(int x, int y) const {
        Uint8 r, g, b;
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 v = 0;
        // Copying bytes instead of casting the pointer also serves 3-byte pixels, which have no
        // matching integer type.
        std::memcpy(&v, row + x * surface_->format->BytesPerPixel, surface_->format->BytesPerPixel);
        SDL_GetRGB(v, surface_->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

/// Draws at 320 x 180 pixels: the 1280 x 720 canvas at a quarter, over a black camera.
class UiDrawTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::string error;
        auto owned = Renderer::offscreen(320, 180, error);
        // A fatal failure here makes GoogleTest skip the test body, so tests can use renderer
        // without a null check.
        ASSERT_TRUE(owned) << error;
        renderer = &world.addSystem(std::move(owned));
        UiRenderer::attach(*renderer);
        make(R"({"tag": "MainCamera", "behaviours": [{"type": "Camera", "backgroundColor": "#000000"}]})");
    }
    Renderer* renderer = nullptr;
};

TEST_F(UiDrawTest, CanvasDrawsOverTheWorldWithFillsTextAndGroupAlpha) {
    // Bar covers pixels x 0..100, y 0..25, and its fill ends at x 50. Dial covers x 110..210, y
    // 40..140 around (160, 90), so the quarter that is filled lies at its upper right.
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
    const Picture picture(*renderer, [&] { step(); });
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    const auto rgb = [&](int x, int y) { return picture.rgb(x, y); };
    EXPECT_EQ(rgb(25, 12), 0x0000ff) << "left half of the bar filled";
    EXPECT_EQ(rgb(75, 12), 0x000000);
    EXPECT_EQ(rgb(185, 65), 0xffffff) << "a quarter turn clockwise from the top";
    EXPECT_EQ(rgb(135, 65), 0x000000);
    EXPECT_EQ(rgb(185, 115), 0x000000);
    // Label's box of 200 units is 50 pixels wide and high, in the bottom right corner. Pixels
    // count only when exactly yellow, so blended edges are left out.
    int lit = 0;
    for (int y = 130; y < 180; ++y)
        for (int x = 270; x < 320; ++x) lit += rgb(x, y) == 0xffff00;
    EXPECT_GT(lit, 40) << "the Cyrillic letter is drawn";
    EXPECT_EQ(rgb(300, 20), 0x000000) << "a group with alpha 0 hides its subtree";
}

// Two 400 x 200 buttons; the selected one is framed outside its edges, the other is not.
TEST_F(UiDrawTest, TheSelectedButtonIsFramed) {
    // Eight-digit colours carry alpha first: "#ff00ff00" is the opaque green expected below.
    make(R"({"behaviours": [{"type": "Canvas"}, {"type": "EventSystem", "firstSelected": "Left"}], "children": [
        {"name": "Left", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [400, 200]},
                                        {"type": "Image", "color": "#0000ff"},
                                        {"type": "Button", "selectedColor": "#ffffffff", "selectedOutline": "#ff00ff00",
                                         "selectedOutlineWidth": 12}]},
        {"name": "Right", "behaviours": [{"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [400, 200]},
                                         {"type": "Image", "color": "#0000ff"}, {"type": "Button"}]}]})");
    // One frame runs before the captured one, so a selection made during it already shows.
    step();
    const Picture picture(*renderer, [&] { step(); });
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    // Left spans x 35..135, y 65..115 at a quarter; its frame lies 1..4 pixels outside.
    EXPECT_EQ(picture.rgb(84, 63), 0x00ff00) << "above the selected button";
    EXPECT_EQ(picture.rgb(32, 90), 0x00ff00) << "left of it";
    EXPECT_EQ(picture.rgb(84, 90), 0x0000ff) << "the button itself keeps its look";
    // Right spans x 185..285 and starts at y 65, so this point is where its frame would be.
    EXPECT_EQ(picture.rgb(236, 63), 0x000000) << "the other button has no frame";
}

}  // namespace
}  // namespace rt::test
