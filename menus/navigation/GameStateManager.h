#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Shows the game's canvas in every scene but the remote's level-select scene, and the
/// level-select canvas only there; it follows the active scene's name every frame.
class GameStateManager final : public rt::Behaviour {
public:
    rt::EntityRef gameCanvas;
    rt::EntityRef levelSelectCanvas;

    /// Shows the canvas of the active scene.
    void UpdateCanvasState();
    /// The game's canvas when `isGameActive`, else the level-select canvas.
    void SetCanvasState(bool isGameActive);

    void start() override { UpdateCanvasState(); }
    void update() override { UpdateCanvasState(); }
};
