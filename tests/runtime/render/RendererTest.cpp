/*
 * Draws small scenes with an offscreen Renderer and checks the colours of chosen pixels. The path
 * is the same throughout: make builds entities from JSON, shoot asks for a screenshot, steps the
 * world once and loads the PNG, and at turns a world position into a pixel for isColour to
 * compare. Sample points sit well inside a shape or well outside it, so edge rounding does not
 * matter. Some tests take several shots to see what carries over from one frame to the next, such
 * as cached images, overlay text and warnings.
 */
#include "RenderFixture.h"

#include <SDL_image.h>

#include <tuple>

#include "runtime/core/Log.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/ScreenShake.h"
#include "runtime/render/TextCache.h"

namespace rt::test {
namespace {

// 320 x 180 pixels with an orthographic size of 5: 18 pixels per world unit, world (0, 0) at the
// centre, so world (x, y) is pixel (160 + 18 x, 90 - 18 y).
constexpr int kWidth = 320, kHeight = 180;

class RendererTest : public RenderFixture {
protected:
    void SetUp() override {
        // Goes first: it registers the render behaviours and sets the assets root, which the
        // scenes built by make rely on.
        RenderFixture::SetUp();
        std::string error;
        auto r = Renderer::offscreen(kWidth, kHeight, error);
        ASSERT_TRUE(r) << error;
        // The world takes ownership; the fixture keeps a plain pointer that is good for as long as
        // the world is.
        renderer = &world.addSystem(std::move(r));
        make(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                 "behaviours": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#204060"}]})");
    }

    /// Steps one frame with a screenshot and reads it back.
    SDL_Surface* shoot() {
        const std::string file = (dir / "shot.png").string();
        // Has to come before the step, as the frame drawn in that step is the one saved. The same
        // file is overwritten by the next shot, which is why the pixels are loaded straight away.
        renderer->requestScreenshot(file);
        world.step(1 / 60.0f);
        SDL_Surface* s = IMG_Load(file.c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        // Keeps the surface until the test ends, so a test can compare several shots and need not
        // free them. A failed load stores null, for which unique_ptr calls no deleter.
        shots.emplace_back(s, SDL_FreeSurface);
        return s;
    }
    static SDL_Color at(SDL_Surface* s, float worldX, float worldY) {
        // For example, world (-7.5, 4.5) is pixel (25, 9): 160 - 135 and 90 - 81.
        return pixelAt(s, static_cast<int>(160 + 18 * worldX), static_cast<int>(90 - 18 * worldY));
    }

    Renderer* renderer = nullptr;
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> shots;
};

::testing::AssertionResult isColour(SDL_Color c, int r, int g, int b) {
    // Allows 2 steps out of 255 in each channel for rounding on the way through drawing and the
    // PNG. Alpha is not compared.
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    if (near(c.r, r) && near(c.g, g) && near(c.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << "), expected ("
                                         << r << ", " << g << ", " << b << ")";
}

TEST_F(RendererTest, HeadlessScreenshotOfAFixedScene) {
    // The map's data is read in rows of 3. The first row is red, blue and empty; the second is
    // empty, the split tile and red. 2147483651 is 2^31 + 3, tile 3 with its top bit set.
    make(R"({"children": [
        {"name": "Tiles", "position": [-8, 5, 0], "behaviours": [{"type": "TileMapRenderer", "width": 3, "height": 2,
          "data": [1, 2, 0, 0, 2147483651, 1], "color": "#ffffff",
          "tilesets": [{"firstgid": 1, "image": "sprites/blocks.png", "columns": 3, "tileWidth": 32, "tileHeight": 32, "tileCount": 3}]}]},
        {"name": "Red", "position": [0, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red"}]},
        {"name": "Tinted", "position": [5, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red", "color": [0, 1, 1, 1]}]},
        {"name": "Split", "position": [0, -2.5, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/split"}]},
        {"name": "Mirrored", "position": [0, 2.5, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/split", "flipX": true}]},
        {"name": "Turned", "position": [-4, 2.5, 0], "rotation": [0, 180, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/split"}]},
        {"name": "Scrolled", "position": [4, 2.5, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/split", "textureOffset": [2.5, 0]}]},
        {"name": "Tall", "position": [-4, -2.5, 0], "scale": [1, 2, 1], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue"}]},
        {"name": "Line", "behaviours": [{"type": "LineRenderer", "points": [[-8, -4.5, 0], [8, -4.5, 0]], "width": 0.5, "color": "#ffffff"}]}
    ]})");
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kWidth);
    EXPECT_TRUE(isColour(pixelAt(s, 2, 2), 0x20, 0x40, 0x60));  // background
    EXPECT_TRUE(isColour(at(s, 0, 0), 255, 0, 0));
    EXPECT_TRUE(isColour(at(s, 5, 0), 0, 0, 0)) << "red times cyan is black";
    // Tile rows go down from the map's top-left corner; gid 3 carries the horizontal flip bit.
    EXPECT_TRUE(isColour(at(s, -7.5f, 4.5f), 255, 0, 0));
    EXPECT_TRUE(isColour(at(s, -6.5f, 4.5f), 0, 0, 255));
    // Gid 0 is an empty cell, so the background shows through.
    EXPECT_TRUE(isColour(at(s, -5.5f, 4.5f), 0x20, 0x40, 0x60));
    // The cell covers x -7 to -6, so -6.75 and -6.25 are the middles of its two halves.
    EXPECT_TRUE(isColour(at(s, -6.75f, 3.5f), 0, 0, 255)) << "flipped split tile: blue on the left";
    EXPECT_TRUE(isColour(at(s, -6.25f, 3.5f), 255, 0, 0));
    EXPECT_TRUE(isColour(at(s, -5.5f, 3.5f), 255, 0, 0));
    // Split frame: red left half, blue right half; flipX and a half turn about y both mirror it.
    EXPECT_TRUE(isColour(at(s, -0.25f, -2.5f), 255, 0, 0));
    EXPECT_TRUE(isColour(at(s, 0.25f, -2.5f), 0, 0, 255));
    EXPECT_TRUE(isColour(at(s, -0.25f, 2.5f), 0, 0, 255));
    EXPECT_TRUE(isColour(at(s, 0.25f, 2.5f), 255, 0, 0));
    EXPECT_TRUE(isColour(at(s, -4.25f, 2.5f), 0, 0, 255));
    // The offset is 2.5 frames; the two whole ones bring the picture back to where it was.
    EXPECT_TRUE(isColour(at(s, 3.75f, 2.5f), 0, 0, 255)) << "half a frame of scroll wraps the halves round";
    EXPECT_TRUE(isColour(at(s, 4.25f, 2.5f), 255, 0, 0));
    // The blue frame's pivot is its bottom centre: scaled by 2 it reaches 2 units up.
    EXPECT_TRUE(isColour(at(s, -4, -2.4f), 0, 0, 255));
    // The frame is 1 unit tall, so unscaled it would end at y = -1.5. Scaled it covers -2.5 to
    // -0.5, which takes in -0.7, while -2.7 lies below the pivot.
    EXPECT_TRUE(isColour(at(s, -4, -0.7f), 0, 0, 255));
    EXPECT_TRUE(isColour(at(s, -4, -2.7f), 0x20, 0x40, 0x60));
    EXPECT_TRUE(isColour(at(s, 3, -4.5f), 255, 255, 255));
}

// A textured line repeats its sprite along itself, cutting the last tile short; corner vertices fill the
// outside of a joint that is otherwise left notched.
TEST_F(RendererTest, LinesTileTheirTextureAndRoundTheirJointsWhenAsked) {
    make(R"({"children": [
        {"name": "Textured", "behaviours": [{"type": "LineRenderer", "points": [[-5, 2, 0], [-2.5, 2, 0]], "width": 1,
          "color": "#ffffff", "texture": "blocks/split"}]},
        {"name": "Square", "behaviours": [{"type": "LineRenderer", "points": [[-5, -2, 0], [-3, -2, 0], [-3, 0, 0]], "width": 1,
          "color": "#ffffff"}]},
        {"name": "Round", "behaviours": [{"type": "LineRenderer", "points": [[2, -2, 0], [4, -2, 0], [4, 0, 0]], "width": 1,
          "color": "#ffffff", "numCornerVertices": 4}]}
    ]})");
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    // With a tile 1 unit long, tiles start at x = -5, -4 and -3, each red in its first half and
    // blue in its second. The line stops at -2.5, so the third tile shows its red half alone.
    for (const float x : {-4.75f, -3.75f, -2.75f}) EXPECT_TRUE(isColour(at(s, x, 2), 255, 0, 0)) << x;
    for (const float x : {-4.25f, -3.25f}) EXPECT_TRUE(isColour(at(s, x, 2), 0, 0, 255)) << x;
    EXPECT_TRUE(isColour(at(s, -2.25f, 2), 0x20, 0x40, 0x60)) << "the line ends half way through its last tile";
    // The joint is at (-3, -2) and the line is 1 wide. The two segments end there, which leaves
    // the square right of x = -3 and below y = -2 uncovered.
    EXPECT_TRUE(isColour(at(s, -2.7f, -2.3f), 0x20, 0x40, 0x60)) << "a square joint leaves its outside corner open";
    // The point is 0.42 from the joint at (4, -2), within the half width of 0.5.
    EXPECT_TRUE(isColour(at(s, 4.3f, -2.3f), 255, 255, 255)) << "corner vertices fill it";
    // Here the distance is 0.64, beyond the half width, though a square corner would still cover
    // it.
    EXPECT_TRUE(isColour(at(s, 4.45f, -2.45f), 0x20, 0x40, 0x60)) << "as a round joint, not a square one";
}

// The split tile (red left, blue right) with Tiled's flips: the diagonal flip turns the halves to top
// and bottom, and with the vertical flip too it is a quarter turn anticlockwise (red at the bottom).
TEST_F(RendererTest, TileFlipsTurnTheTileAsTiledShowsIt) {
    // Each gid is tile 3 plus flip bits: 2^29 + 3 is the diagonal flip, 2^30 + 2^29 + 3 adds the
    // vertical one, and 2^31 + 2^30 + 3 is horizontal with vertical.
    make(R"({"children": [
        {"name": "Tiles", "position": [-8, 5, 0], "behaviours": [{"type": "TileMapRenderer", "width": 3, "height": 1,
          "data": [536870915, 1610612739, 3221225475], "color": "#ffffff",
          "tilesets": [{"firstgid": 1, "image": "sprites/blocks.png", "columns": 3, "tileWidth": 32, "tileHeight": 32, "tileCount": 3}]}]}
    ]})");
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* flips;
        float x;
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    };
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // The last case looks like a horizontal flip alone, because the tile's halves are the same
    // from top to bottom and the vertical flip leaves no trace.
    const Case cases[] = {{"diagonal", -7.5f, red, red, blue, blue},
                          {"diagonal and vertical", -6.5f, blue, blue, red, red},
                          {"horizontal and vertical", -5.5f, blue, red, blue, red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flips);
        // Samples the middle of each quarter of the tile, 0.25 from its centre at (c.x, 4.5).
        for (const auto& [dx, dy, colour] : {std::tuple{-0.25f, 0.25f, c.topLeft}, std::tuple{0.25f, 0.25f, c.topRight},
                                             std::tuple{-0.25f, -0.25f, c.bottomLeft}, std::tuple{0.25f, -0.25f, c.bottomRight}})
            EXPECT_TRUE(isColour(at(s, c.x + dx, 4.5f + dy), colour.r, colour.g, colour.b)) << dx << ", " << dy;
    }
}

TEST_F(RendererTest, SortingLayersThenOrdersThenCreationDecideWhatIsOnTop) {
    // Each pair of entities shares a position, and the colour seen there tells which of the two
    // was drawn last. In most pairs the expected loser has some advantage, such as a higher order
    // in an earlier layer, so that one rule is tested against another.
    make(R"({"children": [
        {"position": [-3, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue", "sortingOrder": 1}]},
        {"position": [-3, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red", "sortingOrder": 2}]},
        {"position": [0, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue", "sortingLayer": "Top", "sortingOrder": -10}]},
        {"position": [0, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red", "sortingOrder": 10}]},
        {"position": [3, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red"}]},
        {"position": [3, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue"}]},
        {"position": [6, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue", "sortingLayer": "Player"}]},
        {"position": [6, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red", "sortingLayer": "Nowhere", "sortingOrder": 99}]},
        {"position": [-6, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red", "sortingLayer": "Top", "sortingOrder": 5}]},
        {"position": [-6, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/blue", "sortingLayer": "Top", "sortingOrder": 5, "enabled": false}]}
    ]})");
    // Starts after the scene is built, so the warning about the unknown layer has to come from
    // drawing the frame.
    LogCapture log;
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    // Sampled at y = 0.2 because the blue frame stands on its pivot and covers y 0 to 1, while red
    // is centred on the position; both squares cover this height.
    EXPECT_TRUE(isColour(at(s, -3, 0.2f), 255, 0, 0)) << "higher order wins within a layer";
    EXPECT_TRUE(isColour(at(s, 0, 0.2f), 0, 0, 255)) << "a later layer wins over any order";
    EXPECT_TRUE(isColour(at(s, 3, 0.2f), 0, 0, 255)) << "ties: the later entity on top";
    EXPECT_TRUE(isColour(at(s, 6, 0.2f), 0, 0, 255)) << "an unknown layer sorts as Default";
    EXPECT_TRUE(isColour(at(s, -6, 0.2f), 255, 0, 0)) << "a disabled renderer draws nothing";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Nowhere\""));
}

TEST_F(RendererTest, ShakeSlidesThePictureAndOverlayTextDrawsCyrillicOnTop) {
    // The square is 4 units or 72 pixels wide, large enough that sliding it changes many pixels
    // along its edges.
    make(R"({"position": [0, 0, 0], "scale": [4, 4, 1], "behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/red"}]})");
    SDL_Surface* still = shoot();
    ScreenShake shake;
    shake.setSize(20);  // 16% of the picture
    shake.timeX = 0.2f;
    Camera::main(world)->addShake(shake);
    SDL_Surface* shaken = shoot();
    // Taken off again so that the text shots below show a still picture.
    Camera::main(world)->removeShake(shake);
    ASSERT_TRUE(still && shaken);
    int changed = 0;
    // Looks at every fourth pixel both ways, 80 * 45 = 3600 samples. The red channel is enough to
    // tell the square, 255, from the background, 0x20.
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) changed += pixelAt(still, x, y).r != pixelAt(shaken, x, y).r;
    EXPECT_GT(changed, 50);

    // Queued before shoot, so it is drawn in the frame that shoot steps.
    renderer->drawOverlayText("Привет 16.7 ms", {4, 4}, 16, Color::white());
    SDL_Surface* text = shoot();
    ASSERT_NE(text, nullptr);
    int lit = 0;
    // Counts near-white pixels in the strip where the text starts. Neither the background, with
    // red at 0x20, nor the red square, with no blue, can pass both tests, so what is counted comes
    // from the text.
    for (int y = 4; y < 24; ++y)
        for (int x = 4; x < 140; ++x) lit += pixelAt(text, x, y).r > 200 && pixelAt(text, x, y).b > 200;
    EXPECT_GT(lit, 60);
    SDL_Surface* next = shoot();  // overlay text lasts one frame
    EXPECT_TRUE(isColour(pixelAt(next, 6, 12), 0x20, 0x40, 0x60));
}

TEST_F(RendererTest, TextCacheKeepsUnchangedStringsAndMeasuresCyrillic) {
    TextCache& cache = renderer->text();
    const TextImage* a = cache.get("Привет", {20});
    ASSERT_NE(a, nullptr);
    // The same pointer shows that the second request was served from the cache and not drawn anew.
    EXPECT_EQ(cache.get("Привет", {20}), a);
    // Has as many characters as the word above, so a font that put a question mark in place of
    // each Cyrillic letter would give equal widths.
    const TextImage* tofu = cache.get("??????", {20});
    ASSERT_NE(tofu, nullptr);
    EXPECT_NE(a->width, tofu->width) << "Cyrillic glyphs, not placeholders";
    // The exact width depends on the font, so this is just a lower bound.
    EXPECT_GT(cache.get("Привет", {20, true})->width, a->width * 0.9);
    // Callers have to expect null for an empty string, as there is nothing to draw.
    EXPECT_EQ(cache.get("", {20}), nullptr);
}

// A level designer saves a tileset's image anew while the level plays: the picture changes in place.
TEST_F(RendererTest, ARefreshedImageDrawsItsNewPixels) {
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // writePng takes.
    writePng("sprites/paint.png", 32, 32, [](int, int) { return Color{1, 0, 0, 1}; });
    write("sprites/paint.json", R"({"image": "paint.png", "frames": {"a": {"x": 0, "y": 0, "w": 32, "h": 32}}})");
    make(R"({"behaviours": [{"type": "SpriteRenderer", "sprite": "paint/a"}]})");
    EXPECT_TRUE(isColour(at(shoot(), 0, 0), 255, 0, 0));
    // Overwrites the file on disk, but the renderer goes on using the texture it has already
    // loaded.
    writePng("sprites/paint.png", 32, 32, [](int, int) { return Color{0, 1, 0, 1}; });
    EXPECT_TRUE(isColour(at(shoot(), 0, 0), 255, 0, 0)) << "kept until told";
    // Names the image by its full path under the assets root; the next frame then shows the green
    // pixels without the sprite being touched.
    renderer->textures().refresh((dir / "sprites/paint.png").string());
    EXPECT_TRUE(isColour(at(shoot(), 0, 0), 0, 255, 0));
}

TEST_F(RendererTest, MissingImagesDrawPlainRectanglesAndWarnOnce) {
    // The sheet is valid but its image is not written, so the sprite resolves and only the texture
    // is missing.
    write("sprites/ghost.json", R"({"image": "ghost.png", "frames": {"a": {"x": 0, "y": 0, "w": 32, "h": 32}}})");
    make(R"({"children": [{"behaviours": [{"type": "SpriteRenderer", "sprite": "ghost/a", "color": "#00ff00"}]},
                          {"position": [2, 0, 0], "behaviours": [{"type": "SpriteRenderer", "sprite": "ghost/a", "color": "#00ff00"}]}]})");
    LogCapture log;
    SDL_Surface* s = shoot();
    // A second frame, so that two sprites over two frames give four chances to repeat the warning.
    shoot();
    ASSERT_NE(s, nullptr);
    // The rectangle takes the sprite's own colour and covers the place where the frame would be.
    EXPECT_TRUE(isColour(at(s, 0, 0), 0, 255, 0));
    EXPECT_TRUE(isColour(at(s, 2, 0), 0, 255, 0));
    // Counts all the captured lines, so any other message logged while drawing fails this too.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "ghost.png"));
}

}  // namespace
}  // namespace rt::test
