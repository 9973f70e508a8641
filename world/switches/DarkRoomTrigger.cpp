/*
 * Fades a room's cover when a switching collider enters and fades it back when one leaves. start
 * finds the sprite and tile map, either of which may be absent, and gives them the resting colour;
 * both trigger callbacks then go through switches and fadeTo.
 */
#include "world/switches/DarkRoomTrigger.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/TileMapRenderer.h"
#include "world/MMFade.h"

namespace {
constexpr float kFadeTime = 0.5f;  // seconds
constexpr int kCoverOrder = -10;
}

void DarkRoomTrigger::start() {
    sprite = entity().get<rt::SpriteRenderer>();
    tileMap = entity().get<rt::TileMapRenderer>();
    // Overwrites any earlier oriColor: ToTransparent rests at alpha 1, goes to 0 on entry and back
    // to 1 on exit; ToFill does the reverse.
    oriColor = {1, 1, 1, type == Type::ToTransparent ? 1.0f : 0.0f};
    if (sprite) {
        sprite->color = oriColor;
        if (overPlayer) sprite->sortingLayer = "Top";
        sprite->sortingOrder = kCoverOrder;
    }
    if (tileMap) tileMap->color = oriColor;
}

bool DarkRoomTrigger::switches(const rt::Collider& other) {
    const int layer = other.entity().layer();
    return layer == rt::Layers::index("Player") || layer == rt::Layers::index("IgnoreAll");
}

void DarkRoomTrigger::onTriggerEnter(rt::Collider& other) {
    if (switches(other)) fadeTo(type == Type::ToTransparent ? 0 : 1);
}

void DarkRoomTrigger::onTriggerExit(rt::Collider& other) {
    if (switches(other)) fadeTo(type == Type::ToTransparent ? 1 : 0);
}

// Both covers fade: stopping the sprite's fade for the tile map's would leave a room with both
// half dark.
void DarkRoomTrigger::fadeTo(float alpha) {
    // Ends a fade still running, so that leaving halfway through does not set two fades pulling
    // the same cover opposite ways.
    stopAllRoutines();
    const rt::Color goal{1, 1, 1, alpha};
    if (sprite) startRoutine(MMFade::FadeSpriteRenderer(sprite, kFadeTime, goal));
    if (tileMap) startRoutine(MMFade::FadeTileMapRenderer(tileMap, kFadeTime, goal));
}
