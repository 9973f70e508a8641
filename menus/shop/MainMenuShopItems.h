#pragma once
#include "runtime/core/Behaviour.h"

/// Marks the shop's list of items in the main menu.
class MainMenuShopItems final : public rt::Behaviour {};
