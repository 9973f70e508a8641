#pragma once

namespace rt {

class Entity;

/// Makes a copy of a live entity tree beside it (under the same parent): names, tags, layers,
/// local transforms, active flags and every registered behaviour with its registered fields as they
/// are now. References into the tree point into the copy; others point where the original's do.
/// Behaviours of unregistered classes are left out (logged). With `active` false the copy is
/// inactive, and its behaviours are created at its first activation. Null (logged) when a field
/// does not read back what it wrote.
Entity* copyEntity(const Entity& original, bool active);

}  // namespace rt
