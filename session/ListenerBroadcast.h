#pragma once

#include "session/IListener.h"

namespace rt {
class World;
}

/// Calls `event` once on every IListener behaviour of every active entity, in the world's order.
/// The listeners are collected first, so a behaviour created during the broadcast misses it.
void broadcastListeners(rt::World& world, void (IListener::*event)());
