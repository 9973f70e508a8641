#pragma once

namespace rt {
class TypeRegistry;
}

/// Registers the level pieces that give way, fall or come back.
void registerCollapseBehaviours(rt::TypeRegistry& r);
