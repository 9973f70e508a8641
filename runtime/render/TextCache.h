#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rt {

/// One string drawn white into a texture (tint it when drawing).
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

/// How a string is laid out.
struct TextStyle {
    int pixelSize = 14;
    bool bold = false;
    int wrapWidth = 0;  ///< pixels; 0 draws one line per "\n"
    int align = 0;      ///< wrapped lines: 0 left, 1 centre, 2 right
    auto operator<=>(const TextStyle&) const = default;
};

/// Strings rendered with DejaVu Sans (regular and bold) through SDL2_ttf, kept while they are
/// drawn: an unchanged string costs no work and no allocation; one unused for a while is dropped.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The string's texture; null for an empty string or when the font cannot be opened (warned once).
    const TextImage* get(std::string_view text, const TextStyle& style);
    /// Drops strings that were not drawn in the last few hundred frames (called once per frame).
    void endFrame();

private:
    struct Key {
        std::string text;
        TextStyle style;
    };
    struct KeyView {
        std::string_view text;
        const TextStyle& style;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const { return order(a) < order(b); }
        // As views, so that a stored string and a looked-up view compare on every compiler.
        template <class K> static std::tuple<const TextStyle&, std::string_view> order(const K& k) { return {k.style, k.text}; }
    };
    struct Entry {
        TextImage image;
        int64_t lastUsed = 0;
    };

    TTF_Font* font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::map<Key, Entry, Less> strings_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    int64_t frame_ = 0;
    bool fontFailed_ = false;
};

}  // namespace rt
