#pragma once
#include "runtime/core/Behaviour.h"

/// Marks a skill (dart) button of the HUD.
class BtnDartUI final : public rt::Behaviour {};
