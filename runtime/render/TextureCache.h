#pragma once
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

/// A loaded image on one renderer.
struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

/// PNG textures of one renderer, loaded at first use and kept until the renderer goes. A file that
/// cannot be loaded warns once and reads as null from then on (callers draw a plain rectangle).
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The image at a file path.
    const Texture* file(std::string_view path);
    /// The image at an assets-relative path ("tiles/forest.png").
    const Texture* asset(std::string_view relative);
    /// Loads again the image of `path` if it is cached (the file was saved anew); a Texture handed out
    /// before stays valid and shows the new image.
    void refresh(std::string_view path);

private:
    const Texture* load(std::map<std::string, Texture, std::less<>>& cache, std::string_view key, const std::string& path);
    const Texture* loadInto(Texture& t, const std::string& path);

    SDL_Renderer* renderer_;
    std::map<std::string, Texture, std::less<>> files_;
    std::map<std::string, Texture, std::less<>> assets_;
};

}  // namespace rt
