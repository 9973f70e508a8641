/*
 * Loads images into textures on first request and remembers the outcome, failures included, in two
 * maps: one keyed by file path, one by assets-relative path. Refreshing reloads into the existing
 * entry, and map entries do not move, so pointers handed out earlier stay usable. The cache must
 * be destroyed before its renderer.
 */
#include "runtime/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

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

namespace {

// Lets different spellings of a path compare equal: "art/../hero.png" and "hero.png" give the same
// result. Symbolic links are not followed.
std::filesystem::path normal(const std::string& path) { return std::filesystem::absolute(path).lexically_normal(); }

}  // namespace

void TextureCache::refresh(std::string_view path) {
    const std::filesystem::path saved = normal(std::string(path));
    // Both maps are searched because one file can be cached under a path and under an assets key.
    // Entries that failed earlier are tried again as well.
    for (auto& [key, t] : files_)
        if (normal(key) == saved) loadInto(t, key);
    for (auto& [key, t] : assets_)
        if (normal(Assets::path(key)) == saved) loadInto(t, Assets::path(key));
}

const Texture* TextureCache::load(std::map<std::string, Texture, std::less<>>& cache, std::string_view key, const std::string& path) {
    return loadInto(cache[std::string(key)], path);
}

const Texture* TextureCache::loadInto(Texture& t, const std::string& path) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    // Cleared before loading, so a failure leaves a null texture and not a pointer to the
    // destroyed one.
    t = {};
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
