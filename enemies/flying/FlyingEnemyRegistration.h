#pragma once

namespace rt {
class TypeRegistry;
}

/// Registers the flying and swimming enemies' behaviours.
void registerFlyingEnemies(rt::TypeRegistry& r);
