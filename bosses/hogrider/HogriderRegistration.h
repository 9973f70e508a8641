#pragma once

namespace rt {
class TypeRegistry;
}

/// Adds the charging boss to the type registry.
void registerHogriderBoss(rt::TypeRegistry& r);
