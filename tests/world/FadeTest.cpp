/*
 * Starts fades, steps the world and compares the alpha and colours written to canvas groups,
 * images, sprites and tile maps with a smoothstep curve or with the goal. The camera fade is also
 * checked in pixels read back from a small offscreen renderer. MMFade's fades are routines that
 * need a behaviour to run on, so tests that use them directly start them on a spare entity.
 */
#include <SDL.h>

#include <string>

#include "runtime/core/Application.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/TileMapRenderer.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/UiRenderer.h"
#include "tests/world/WorldTest.h"
#include "world/BlackScreenSprite.h"
#include "world/BlackScreenUI.h"
#include "world/CameraFadeInEffect.h"
#include "world/MMFade.h"

namespace {

// Eases in and out for t from 0 to 1: 0.25 gives 0.15625, 0.5 gives 0.5 and 0.75 gives 0.84375.
float smoothstep(float t) { return t * t * (3 - 2 * t); }

/// The centre pixel of the picture the renderer draws now.
SDL_Color centrePixel(rt::Renderer& renderer, rt::World& world) {
    renderer.render(world);
    const rt::Vec2 size = renderer.outputSize();
    const SDL_Rect one{static_cast<int>(size.x) / 2, static_cast<int>(size.y) / 2, 1, 1};
    Uint32 pixel = 0;
    // The last argument is the row length in bytes: one pixel of four bytes.
    SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // ARGB8888 keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the casts drop the
    // higher bits.
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
}

class Fades : public WorldTest {
protected:
    /// A full-screen overlay: canvas group on the root, image below it.
    BlackScreenUI& overlay() {
        auto& root = world.create("BlackScreen");
        root.add<rt::Canvas>();
        root.add<rt::CanvasGroup>();
        auto& cover = world.create("Cover", &root);
        cover.add<rt::RectTransform>();
        cover.add<rt::Image>().color = rt::Color::white();
        // Added after the group and the image it works on; the frame below lets it start, which
        // leaves the overlay transparent.
        auto& screen = root.add<BlackScreenUI>();
        frames(1);
        return screen;
    }
    // The canvas group serves only as a behaviour to run routines on. It has its own entity, so a
    // fade's target can be destroyed while the routine's owner lives on.
    rt::Behaviour& starter() { return world.create("Starter").add<rt::CanvasGroup>(); }
};

TEST_F(Fades, BlackScreenUIHideClearsAnOpaqueOverlayAlongTheSmoothstep) {
    BlackScreenUI& screen = overlay();
    const auto& group = component<rt::CanvasGroup>(&screen.entity());
    EXPECT_EQ(group.alpha, 0) << "transparent when it starts";

    screen.Hide(1);
    EXPECT_EQ(group.alpha, 1) << "opaque at once";
    // Samples at frames 15, 30 and 45, expecting about 0.844, 0.5 and 0.156. Frame 60 is left out
    // because the exact goal is only required one frame later.
    for (int frame = 1; frame <= 60; ++frame) {
        world.step(kFrame);
        if (frame % 15 == 0 && frame < 60) {
            SCOPED_TRACE(frame);
            EXPECT_NEAR(group.alpha, 1 - smoothstep(static_cast<float>(frame) / 60), 1e-4);
        }
    }
    frames(1);
    EXPECT_EQ(group.alpha, 0) << "the goal exactly at the end";
}

TEST_F(Fades, BlackScreenUIShowColoursTheImageAndFadesIn) {
    BlackScreenUI& screen = overlay();
    const auto& group = component<rt::CanvasGroup>(&screen.entity());
    const auto& image = component<rt::Image>(&screen.entity(), true);

    screen.Show(0.5f, {0, 0, 1, 1});
    EXPECT_EQ(image.color, (rt::Color{0, 0, 1, 1}));
    // Half of the fade's time, where the smoothstep is also at one half.
    seconds(0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    screen.Show(0.5f);  // replaces the fade under way
    EXPECT_EQ(image.color, rt::Color::black());
    seconds(0.6f);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(Fades, BlackScreenSpriteShowIsDarkAtOnceAndHideClears) {
    auto& cover = world.create("Cover");
    auto& renderer = cover.add<rt::SpriteRenderer>();
    // An uneven tint, so the checks show that fading changes the alpha and keeps red, green and
    // blue.
    renderer.color = {0.2f, 0.1f, 0.1f, 1};
    auto& screen = cover.add<BlackScreenSprite>();
    frames(1);
    EXPECT_EQ(renderer.color.a, 0);
    EXPECT_EQ(BlackScreenSprite::instance, &screen);

    screen.Show(1);
    EXPECT_EQ(renderer.color.a, 1) << "dark at once";
    seconds(1.1f);
    EXPECT_EQ(renderer.color, (rt::Color{0.2f, 0.1f, 0.1f, 1}));
    screen.Hide(0.5f);
    seconds(0.6f);
    EXPECT_EQ(renderer.color.a, 0);
}

TEST_F(Fades, FadesStandStillAtTimeScaleZeroAndStopWhenTheTargetGoes) {
    auto& text = world.create("Sign");
    auto& image = text.add<rt::Image>();
    image.color = {1, 1, 1, 1};
    rt::Behaviour& owner = starter();
    frames(1);
    // The routine runs to its first wait inside startRoutine, which is why the colour has changed
    // before any frame passes.
    owner.startRoutine(MMFade::FadeImage(&image, 1, {1, 0, 0, 0}));
    EXPECT_EQ(image.color, (rt::Color{1, 0, 0, 1})) << "the goal's colour at once, the alpha from where it was";

    world.time().timeScale = 0;
    frames(1);
    const float paused = image.color.a;
    seconds(2);
    EXPECT_EQ(image.color.a, paused);
    world.time().timeScale = 1;
    // Half of the one-second fade, so the two seconds at scale zero did not move it on.
    seconds(0.5f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4);

    // The routine belongs to the starter, which stays alive, so the fade itself has to notice that
    // its target is gone and end.
    world.destroy(text);
    seconds(1);  // no access to the gone image (the sanitizer build checks)
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
    owner.startRoutine(MMFade::FadeImage(nullptr, 1, rt::Color::black()));
    EXPECT_EQ(world.scheduler().runningCount(), 0u) << "a missing target ends at once";
}

TEST_F(Fades, FadeSpriteFadesTheTintOfAnyRenderer) {
    auto& tiles = world.create("Tiles").add<rt::TileMapRenderer>();
    starter().startRoutine(MMFade::FadeSprite(&tiles, 0.5f, rt::Color::clear()));
    seconds(0.6f);
    // The whole colour is compared, so red, green and blue must reach the goal as well as the
    // alpha.
    EXPECT_EQ(tiles.color, rt::Color::clear());
}

TEST_F(Fades, CameraFadeInEffectClearsTheScreenAndRemovesItself) {
    std::string error;
    auto renderer = rt::Renderer::offscreen(64, 36, error);
    ASSERT_TRUE(renderer) << error;
    rt::Renderer& drawing = world.addSystem(std::move(renderer));
    // Read before the fade exists, as the reference for both the blended and the cleared picture.
    const SDL_Color background = centrePixel(drawing, world);
    auto& fade = world.create("Fade").add<CameraFadeInEffect>();
    fade.color = {1, 0, 0, 1};
    fade.time = 1;
    const rt::EntityRef ref = fade.entity().ref();

    seconds(0.5f);
    // Halfway, red and alpha have both dropped from 1 to about 0.5, so the colour itself darkens
    // while it turns transparent.
    EXPECT_NEAR(fade.colorLerp.r, 0.5f, 0.02f);
    EXPECT_NEAR(fade.colorLerp.a, 0.5f, 0.02f);
    const SDL_Color covered = centrePixel(drawing, world);
    const rt::Color cover = fade.colorLerp;
    // Ordinary alpha blending: at one half each, the cover adds 255 * 0.5 * 0.5, about 64, to half
    // of the background's red.
    EXPECT_NEAR(covered.r, 255 * cover.r * cover.a + (1 - cover.a) * background.r, 3) << "blended over the picture";
    EXPECT_NEAR(covered.g, (1 - cover.a) * background.g, 3);

    // The component goes with its entity here, so from now on only ref may be asked, not fade.
    seconds(0.6f);
    EXPECT_FALSE(ref) << "gone once its time is over";
    const SDL_Color clear = centrePixel(drawing, world);
    EXPECT_EQ(clear.r, background.r);
    // The screen size is set through a static call and outlasts this world, so it is put back for
    // tests that follow in the same process.
    rt::Application::setScreenSize(1280, 720);
}

}  // namespace
