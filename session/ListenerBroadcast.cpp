#include "session/ListenerBroadcast.h"

#include <vector>

#include "runtime/core/World.h"

void broadcastListeners(rt::World& world, void (IListener::*event)()) {
    std::vector<IListener*> listeners;
    world.findObjectsOfType(listeners);
    for (IListener* listener : listeners) (listener->*event)();
}
