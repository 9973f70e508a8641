#pragma once
#include "runtime/core/Color.h"
#include "runtime/core/Routine.h"

namespace rt {
class CanvasGroup;
class Drawable;
class Image;
class SpriteRenderer;
class Text;
class TileMapRenderer;
}

/// Fades of one target's alpha along a smoothstep curve, in game seconds. The colour takes the
/// goal's red, green and blue at once. Each returns a Routine for the caller to start; a fade
/// ends quietly when its target is missing or goes away.
class MMFade {
public:
    static rt::Routine FadeImage(rt::Image* target, float duration, rt::Color color);
    static rt::Routine FadeText(rt::Text* target, float duration, rt::Color color);
    /// Fades a renderer's tint (sprites, tile maps, lines): our renderers' stand-in for a material colour.
    static rt::Routine FadeSprite(rt::Drawable* target, float duration, rt::Color color);
    static rt::Routine FadeCanvasGroup(rt::CanvasGroup* target, float duration, float targetAlpha);
    static rt::Routine FadeSpriteRenderer(rt::SpriteRenderer* target, float duration, rt::Color color);
    static rt::Routine FadeTileMapRenderer(rt::TileMapRenderer* target, float duration, rt::Color color);
};
