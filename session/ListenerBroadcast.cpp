#include "session/ListenerBroadcast.h"

#include "runtime/core/ScratchList.h"
#include "runtime/core/World.h"

namespace {
rt::ScratchList<IListener*> listenerRoom(256);  // made at start-up: more listeners than a level has
}  // namespace

void broadcastListeners(rt::World& world, void (IListener::*event)()) {
    auto listeners = listenerRoom.borrow();
    world.findObjectsOfType(*listeners);
    for (IListener* listener : *listeners) (listener->*event)();
}
