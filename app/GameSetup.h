#pragma once

namespace app {

class Trace;

/// Registers every behaviour class of the runtime and the game, once.
void registerAllBehaviours();

/// Adds the game's fields to the trace rows (state, player, camera, progress).
void addGameTrace(Trace& trace);

}  // namespace app
