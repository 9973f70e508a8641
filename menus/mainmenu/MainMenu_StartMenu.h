#pragma once
#include "runtime/core/Behaviour.h"

/// Marks the start menu panel.
class MainMenu_StartMenu final : public rt::Behaviour {};
