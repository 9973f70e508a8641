/*
 * Renders each string and style once and hands out the same texture while it stays in use. A
 * request stamps its entry with the current frame number; endFrame advances that number and drops
 * entries left unused too long. A returned pointer leads into the map, so it must not be kept past
 * the entry's removal. The cache must be destroyed before its renderer.
 */
#include "runtime/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "runtime/core/Log.h"

namespace rt {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int64_t kKeepFrames = 300;  // five seconds at 60 frames per second

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::warning(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : strings_) SDL_DestroyTexture(e.image.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!f && !fontFailed_) {
        fontFailed_ = true;
        Log::warning(std::string("Font ") + (bold ? kBoldFont : kRegularFont) + " cannot be opened: " + TTF_GetError());
    }
    // A null font is stored too, so a size that failed to open is not tried again.
    return fonts_[key] = f;
}

const TextImage* TextCache::get(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    if (const auto it = strings_.find(KeyView{text, style}); it != strings_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image.texture ? &it->second.image : nullptr;
    }
    // The entry is made before rendering, so a failure below leaves a null texture behind and the
    // next request stops at the lookup above.
    Entry& e = strings_[Key{std::string(text), style}];
    e.lastUsed = frame_;
    TTF_Font* f = font(style.pixelSize, style.bold);
    if (!f) return nullptr;
    // Alignment is a setting of the font, which strings of other alignments share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(f, style.align == 1 ? TTF_WRAPPED_ALIGN_CENTER : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
    const std::string owned(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, owned.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (!s) return nullptr;
    e.image = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    return e.image.texture ? &e.image : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    // Sweeping once in 60 frames keeps the cost low but delays removal: a string last used at
    // frame 10 survives the sweep at 300 (290 frames old) and goes at 360.
    if (frame_ % 60 != 0) return;
    for (auto it = strings_.begin(); it != strings_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.image.texture);
            it = strings_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
