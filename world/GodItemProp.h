#pragma once
#include "runtime/core/Behaviour.h"

/// Marks a prop as a god item in the level data; nothing reacts to it yet.
class GodItemProp final : public rt::Behaviour {};
