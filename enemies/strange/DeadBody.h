#pragma once

namespace rt {
class Entity;
}

/// A strange enemy's body as it dies: given a dynamic rigid body (added if it has none) that hops
/// up and falls out of the level.
void dropDeadBody(rt::Entity& enemy);
