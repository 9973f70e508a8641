#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "session/ISessionFloatingText.h"

namespace rt {
class Text;
}

/// A UI text that stays over a spot in the world while the camera moves.
class FloatingText final : public rt::Behaviour, public ISessionFloatingText {
public:
    rt::EntityRef floatingText;  ///< entity of the UI text; the first text below its own when not set
    rt::Vec2 currentPos;         ///< the world position it follows

    /// Sets the words and their colour.
    void SetText(const std::string& text, rt::Color color) override;
    /// Sets the words and colour and moves the text over world point `worldPos`.
    void SetText(const std::string& text, rt::Color color, rt::Vec2 worldPos);

    void update() override;

private:
    rt::Text* label();
    void moveOverWorldPoint();
};
