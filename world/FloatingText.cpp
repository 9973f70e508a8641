/*
 * Keeps a UI text over a point in the world. SetText with a position stores the point, and update
 * projects it again each frame, so the text stays over it while the camera moves. label finds the
 * Text on first need and remembers it in floatingText.
 */
#include "world/FloatingText.h"

#include "runtime/core/Application.h"
#include "runtime/core/Entity.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

void FloatingText::SetText(const std::string& text, rt::Color color) {
    rt::Text* words = label();
    if (!words) return;
    words->text = text;
    words->color = color;
}

void FloatingText::SetText(const std::string& text, rt::Color color, rt::Vec2 worldPos) {
    SetText(text, color);
    currentPos = worldPos;
    // Placing it now, not at the next update, keeps the new words from showing at the old point.
    moveOverWorldPoint();
}

void FloatingText::update() { moveOverWorldPoint(); }

rt::Text* FloatingText::label() {
    if (!floatingText) {
        if (rt::Text* found = entity().getInChildren<rt::Text>(true)) floatingText = found->entity().ref();
    }
    return floatingText ? floatingText->get<rt::Text>() : nullptr;
}

void FloatingText::moveOverWorldPoint() {
    rt::Text* words = label();
    const rt::Camera* camera = rt::Camera::main(world());
    rt::RectTransform* rect = words ? words->entity().get<rt::RectTransform>() : nullptr;
    // Without a main camera or a rect transform the text stays where it was.
    if (!camera || !rect) return;
    const rt::Vec2 screen{static_cast<float>(rt::Application::screenWidth()), static_cast<float>(rt::Application::screenHeight())};
    const rt::Canvas* canvas = rect->entity().getInParent<rt::Canvas>();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor(screen) : 1;
    // The projected point is in pixels, the rect's position in canvas units: at a scale factor of
    // 2, pixel 600 becomes 300.
    rect->setPosition(camera->worldToScreenPoint(rt::Vec3(currentPos)).xy() * (1 / pixelsPerUnit));
}
