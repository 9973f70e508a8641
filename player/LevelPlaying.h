#pragma once
#include "session/GameManager.h"

/// True while the level is being played; a scene without a session (tools, tests) always plays.
inline bool levelPlaying() { return !GameManager::Instance || GameManager::Instance->State == GameState::Playing; }
