#pragma once
#include "runtime/core/Behaviour.h"

/// Marks a prop as a speed item in the level data; nothing reacts to it yet.
class SpeedItem final : public rt::Behaviour {};
