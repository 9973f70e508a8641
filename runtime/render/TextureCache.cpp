#include "runtime/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"

namespace rt {

TextureCache::~TextureCache() {
    for (auto* cache : {&files_, &assets_})
        for (auto& [path, t] : *cache)
            if (t.texture) SDL_DestroyTexture(t.texture);
}

const Texture* TextureCache::file(std::string_view path) {
    if (const auto it = files_.find(path); it != files_.end()) return it->second.texture ? &it->second : nullptr;
    return load(files_, path, std::string(path));
}

const Texture* TextureCache::asset(std::string_view relative) {
    if (const auto it = assets_.find(relative); it != assets_.end()) return it->second.texture ? &it->second : nullptr;
    return load(assets_, relative, Assets::path(relative));
}

const Texture* TextureCache::load(std::map<std::string, Texture, std::less<>>& cache, std::string_view key, const std::string& path) {
    Texture& t = cache[std::string(key)];
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::warning("Image " + path + " cannot be loaded (" + IMG_GetError() + "): drawing plain rectangles instead");
        return nullptr;
    }
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) {
        Log::warning("Image " + path + " cannot be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &t;
}

}  // namespace rt
