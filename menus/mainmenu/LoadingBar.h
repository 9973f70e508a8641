#pragma once
#include "runtime/core/EntityRef.h"

/// The bar and percentage of a scene being loaded, shared by the main menu and the splash screen.
class LoadingBar {
public:
    /// Shows a scene load's progress (0..0.9 while reading reads as 0..100 %) on an optional slider
    /// and an optional text ("45%", whole percent truncated).
    static void show(float loadProgress, const rt::EntityRef& slider, const rt::EntityRef& text);
};
