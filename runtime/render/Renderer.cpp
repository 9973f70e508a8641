/*
 * Draws a frame in a fixed order: the world through the main camera, the passes, then the overlay
 * text, and after that come the screenshots and the present. Debug lines, overlay texts and
 * screenshot requests are queued by other code during the frame and used up by draw. While the
 * camera has shakes, the world is first drawn into a texture and copied to the output in displaced
 * strips, so passes and overlay stay still. World, passes and overlay share one RenderContext,
 * whose view is set again for each stage.
 */
#include "runtime/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/RenderPass.h"
#include "runtime/render/ScreenShake.h"
#include "runtime/render/SortingLayers.h"

namespace rt {

namespace {

constexpr int kShakeBands = 24;          // horizontal strips the shake slides separately
constexpr float kDebugLinePixels = 2.0f;  // debug lines keep their thickness at any zoom

void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a));
}

}  // namespace

// Asks first for an accelerated renderer that can draw into textures, which drawShaken needs, then
// settles for software; `error` is set only when both fail. The window is kept as a plain pointer
// and is not destroyed here.
std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, std::string& error) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, window, nullptr));
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        // No Renderer owns the surface yet, so it is freed by hand, after SDL's error text has
        // been read.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    // Set here because render, which refreshes the size, is skipped off screen until a screenshot
    // is requested.
    Application::setScreenSize(width, height);
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, surface));
}

void Renderer::FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void Renderer::DestroyRenderer::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

// context_ keeps references to textures_ and text_, so both must be declared before it.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : surface_(surface), renderer_(renderer), window_(window), textures_(renderer), text_(renderer), context_(renderer, textures_, text_) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // This body runs before the members are destroyed, so the texture goes while its renderer
    // still exists.
    if (shakeTarget_) SDL_DestroyTexture(shakeTarget_);
}

Vec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::requestScreenshot(const std::string& pngPath) { screenshots_.push_back(pngPath); }

void Renderer::drawDebugLines(const std::vector<DebugLine>& lines) { debugLines_.insert(debugLines_.end(), lines.begin(), lines.end()); }

void Renderer::drawOverlayText(std::string_view text, Vec2 topLeft, int pixelSize, Color color) {
    // overlayCount_ counts the slots used this frame, while overlay_ only grows: after a frame
    // with three texts, a frame with one reuses the first slot and leaves two idle.
    if (overlayCount_ == overlay_.size()) overlay_.emplace_back();
    OverlayText& o = overlay_[overlayCount_++];
    o.text.assign(text);  // the slot's string keeps its capacity from frame to frame
    o.topLeft = topLeft;
    o.pixelSize = pixelSize;
    o.color = color;
}

void Renderer::addPass(RenderPass& pass) { passes_.push_back(&pass); }

// Removes every entry for the pass if it was added more than once, and does nothing if it was
// never added.
void Renderer::removePass(RenderPass& pass) { passes_.erase(std::remove(passes_.begin(), passes_.end(), &pass), passes_.end()); }

void Renderer::draw(World& world) {
    // Nobody sees an off-screen picture but through a screenshot: the other frames are skipped.
    if (window_ || !screenshots_.empty()) {
        render(world);
        // The pixels are read before presenting, because SDL leaves the back buffer's content
        // undefined afterwards.
        writeScreenshots();
        if (window_) SDL_RenderPresent(renderer_.get());
    }
    // Done in skipped frames too, or lines and texts queued off screen would pile up until the
    // next screenshot.
    text_.endFrame();
    debugLines_.clear();
    overlayCount_ = 0;
}

void Renderer::render(World& world) {
    const Vec2 out = outputSize();
    Application::setScreenSize(static_cast<int>(out.x), static_cast<int>(out.y));
    const Camera* camera = Camera::main(world);
    if (camera && !camera->shakes().empty()) drawShaken(world, *camera);
    else drawWorld(world);
    // Half the output height as halfHeight makes the scale 1, so one world unit is one pixel for
    // the passes, with the origin at the centre of the screen.
    context_.setView({}, out.y * 0.5f, out);
    for (RenderPass* pass : passes_) pass->render(world, context_);
    drawOverlay();
    context_.flush();
}

void Renderer::drawWorld(World& world) {
    const Camera* camera = Camera::main(world);
    setDrawColor(renderer_.get(), camera ? camera->backgroundColor : Color::black());
    SDL_RenderClear(renderer_.get());
    // Without a camera the world is a black picture with no debug lines; passes and overlay still
    // follow.
    if (!camera) return;
    const Vec2 out = outputSize();
    context_.setView(camera->entity().position().xy(), camera->orthographicSize, out);

    found_.clear();
    world.findObjectsOfType<Drawable>(found_);
    items_.clear();
    uint32_t serial = 0;
    for (const Drawable* d : found_)
        if (d->enabled()) items_.push_back({SortingLayers::index(d->sortingLayer), d->sortingOrder, serial++, d});
    // std::sort does not keep equal items in order, so the serial settles ties by the order of
    // finding. Layer, order and serial of (1, 0, 0), (0, 5, 1), (1, -1, 2) draw as serials 1, 2,
    // 0.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
    });
    for (const DrawItem& item : items_) item.drawable->draw(context_);

    // Converts pixels to world units: size 5 on 720 pixels gives 2 * 5 * 2 / 720, about 0.028
    // units, which is 2 pixels at 72 per unit. The max avoids dividing by a zero height.
    const float width = kDebugLinePixels * camera->orthographicSize * 2 / std::max(out.y, 1.0f);
    for (const DebugLine& line : debugLines_) context_.worldLine(line.from, line.to, width, line.color);
    // drawShaken switches the render target after this, so waiting triangles must be drawn now to
    // land in the right picture.
    context_.flush();
}

void Renderer::drawShaken(World& world, const Camera& camera) {
    const Vec2 out = outputSize();
    // Kept between frames and rebuilt when the output size changes; after a failed creation the
    // pointer is null, so the next shaken frame tries again.
    if (!shakeTarget_ || shakeTargetSize_ != out) {
        if (shakeTarget_) SDL_DestroyTexture(shakeTarget_);
        shakeTarget_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, static_cast<int>(out.x), static_cast<int>(out.y));
        shakeTargetSize_ = out;
    }
    if (!shakeTarget_ || SDL_SetRenderTarget(renderer_.get(), shakeTarget_) != 0) {
        drawWorld(world);  // no render targets here: the picture passes unchanged
        return;
    }
    drawWorld(world);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // Strips that slide away uncover the edges of the output, which then show the camera's
    // background colour.
    setDrawColor(renderer_.get(), camera.backgroundColor);
    SDL_RenderClear(renderer_.get());
    const int h = static_cast<int>(out.y);
    for (int band = 0; band < kShakeBands; ++band) {
        // Multiplying before dividing makes each strip start where the last one ended, whatever
        // the remainder: with h = 100, band 5 covers rows 20 to 25 and band 23 ends at 100.
        const int y0 = band * h / kShakeBands, y1 = (band + 1) * h / kShakeBands;
        // The middle of the strip, counted upwards: for the top strip of 720 rows, 1 - 15 / 720,
        // about 0.98.
        const float v = 1.0f - (static_cast<float>(y0 + y1) * 0.5f) / out.y;
        Vec2 offset{};
        // Shakes running at the same time add up.
        for (const ScreenShake* s : camera.shakes()) offset += s->offset(v, out);
        const SDL_Rect src{0, y0, static_cast<int>(out.x), y1 - y0};
        // The offset counts y upwards and SDL downwards, hence the minus.
        const SDL_Rect dst{static_cast<int>(offset.x), y0 - static_cast<int>(offset.y), src.w, src.h};
        SDL_RenderCopy(renderer_.get(), shakeTarget_, &src, &dst);
    }
}

void Renderer::drawOverlay() {
    for (size_t i = 0; i < overlayCount_; ++i) {
        const OverlayText& o = overlay_[i];
        const TextImage* image = text_.get(o.text, {o.pixelSize});
        if (!image) continue;
        const Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
        const Vec2 tl = o.topLeft;
        context_.pixelQuad(image->texture, {Vec2{tl.x, tl.y + size.y}, tl + size, Vec2{tl.x + size.x, tl.y}, tl}, RenderContext::kFullUv, o.color);
    }
}

void Renderer::writeScreenshots() {
    if (screenshots_.empty()) return;
    const Vec2 out = outputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(out.x), static_cast<int>(out.y), 32, SDL_PIXELFORMAT_ARGB8888);
    const bool read = shot && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    for (const std::string& path : screenshots_) {
        const std::string why = read ? savePng(*shot, path) : std::string("cannot read the picture: ") + SDL_GetError();
        // Only the first failure is kept; later ones do not replace it.
        if (!why.empty() && screenshotError_.empty()) screenshotError_ = "cannot write the screenshot " + path + ": " + why;
    }
    if (shot) SDL_FreeSurface(shot);
    // Failed requests are dropped as well, so they are not tried again next frame.
    screenshots_.clear();
}

// The close is checked too: a full disk takes the PNG's bytes without a word until then.
std::string Renderer::savePng(SDL_Surface& shot, const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return SDL_GetError();
    // The 0 leaves the file open after saving, so that the close below can report its own failure.
    const bool saved = IMG_SavePNG_RW(&shot, file, 0) == 0;
    std::string why = saved ? "" : IMG_GetError();
    if (SDL_RWclose(file) != 0 && why.empty()) why = SDL_GetError();
    std::error_code ec;
    // The size is checked only for regular files, since a device has no meaningful one; the
    // error_code forms keep a failed lookup from throwing.
    if (why.empty() && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0) why = "nothing was written";
    return why;
}

}  // namespace rt
