#pragma once
#include "runtime/core/Behaviour.h"

/// Marks the character choice panel.
class MainMenu_ChracterChoose final : public rt::Behaviour {};
