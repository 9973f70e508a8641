#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// A button that shows a hit where it was pressed and acts a moment later: each press shows
/// `dartFX` on it and (re)starts the wait, so two quick presses act once, `timeCallFunction`
/// seconds after the second. Hidden, it acts no more.
class BtnShowDartHitFX final : public rt::Behaviour {
public:
    rt::TemplateRef dartFX;         ///< the hit shown on the button (it ends itself)
    rt::EntityRef targetScript;     ///< asked to run `functionCall`
    float timeCallFunction = 0.25f; ///< game seconds from the press to the action
    std::string functionCall = "Play";

    /// The button's press.
    void OnClick();
    /// The wait is over: the action, by name (a target without it is passed over).
    void CallFunction();

    void onDisable() override { cancelInvoke("CallFunction"); }
};
