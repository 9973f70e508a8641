#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/System.h"
#include "runtime/core/Vector.h"
#include "runtime/physics/DebugLine.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/TextCache.h"
#include "runtime/render/TextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rt {

class Camera;
class Drawable;
class RenderPass;

/// Draws the world through the main camera, then the render passes (UI), then the overlay text,
/// writes requested screenshots and presents. Runs in the World's draw hook.
class Renderer : public System {
public:
    /// A renderer for a window, synchronised with the display when it can be; null with `error` set
    /// when SDL cannot make one.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window, std::string& error);
    /// A software renderer drawing into memory, `width` x `height` pixels, for headless pictures:
    /// its pixels are the same on every machine. It sets the application's screen size to match.
    static std::unique_ptr<Renderer> offscreen(int width, int height, std::string& error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The frame's drawing: in a window every frame (then presented); off screen only in frames
    /// with a screenshot requested.
    void draw(World& world) override;
    /// Draws the picture now, without presenting it or writing screenshots.
    void render(World& world);

    /// Writes this frame's picture to a PNG once it is drawn (at the end of this frame's draw); a
    /// failure is kept for screenshotError().
    void requestScreenshot(const std::string& pngPath);
    /// The first screenshot that could not be written ("cannot write the screenshot <file>: <why>"), or "".
    const std::string& screenshotError() const { return screenshotError_; }
    /// Lines in world units drawn over the world this frame only (physics debug drawing).
    void drawDebugLines(const std::vector<DebugLine>& lines);
    /// Text drawn over everything this frame only, from `topLeft` in pixels.
    void drawOverlayText(std::string_view text, Vec2 topLeft, int pixelSize, Color color);
    /// Adds a pass drawn after the world each frame; it must outlive the renderer or be removed.
    void addPass(RenderPass& pass);
    void removePass(RenderPass& pass);

    /// The drawing size in pixels.
    Vec2 outputSize() const;
    SDL_Renderer* sdl() const { return renderer_.get(); }
    TextureCache& textures() { return textures_; }
    TextCache& text() { return text_; }

private:
    struct DrawItem {
        int layer, order;
        uint32_t serial;
        const Drawable* drawable;
    };
    struct OverlayText {
        std::string text;
        Vec2 topLeft;
        int pixelSize;
        Color color;
    };

    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    void drawWorld(World& world);
    void drawShaken(World& world, const Camera& camera);
    void drawOverlay();
    void writeScreenshots();
    static std::string savePng(SDL_Surface& shot, const std::string& path);

    struct FreeSurface {
        void operator()(SDL_Surface* s) const;
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* r) const;
    };

    // Declared in this order so that textures go before their renderer, and it before its surface.
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;  // the off-screen picture, or null
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
    SDL_Window* window_;  // null for an off-screen renderer
    SDL_Texture* shakeTarget_ = nullptr;
    Vec2 shakeTargetSize_{};
    TextureCache textures_;
    TextCache text_;
    RenderContext context_;
    std::vector<Drawable*> found_;
    std::vector<DrawItem> items_;
    std::vector<DebugLine> debugLines_;
    std::vector<OverlayText> overlay_;
    size_t overlayCount_ = 0;
    std::vector<RenderPass*> passes_;
    std::vector<std::string> screenshots_;
    std::string screenshotError_;
};

}  // namespace rt
