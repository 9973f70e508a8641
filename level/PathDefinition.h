#pragma once
#include "runtime/core/Behaviour.h"

/// Marks an entity whose children lay out a path; it does nothing itself.
class PathDefinition final : public rt::Behaviour {};
