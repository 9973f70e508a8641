#pragma once

/// Registers the shop's behaviours by name (called with the menus' registration).
void registerShopBehaviours();
