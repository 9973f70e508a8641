/*
 * Marks the world's layout as changed in each lifecycle hook, so the next refresh rebuilds its
 * nodes.
 */
#include "runtime/ui/LayoutElement.h"

#include "runtime/ui/UiLayout.h"

namespace rt {

void LayoutElement::onEnable() { UiLayout::of(world()).markChanged(); }

void LayoutElement::onDisable() { UiLayout::of(world()).markChanged(); }

void LayoutElement::onDestroy() { UiLayout::of(world()).markChanged(); }

}  // namespace rt
