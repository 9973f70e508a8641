#pragma once

/// Registers every behaviour class of the in-level menus and the development advertising service,
/// with its fields and named operations. Call once before loading data.
void registerMenuBehaviours();
