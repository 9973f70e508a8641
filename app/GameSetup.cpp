#include "app/GameSetup.h"

#include "app/Trace.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/core/World.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/ui/UiRegistration.h"

namespace app {

void registerAllBehaviours() {
    rt::registerPhysicsBehaviours();
    rt::registerRenderBehaviours();
    rt::registerUiBehaviours();
    rt::registerAudioBehaviours();
    rt::registerAnimBehaviours();
}

void addGameTrace(Trace& trace) {
    trace.addContributor([](rt::World&, nlohmann::ordered_json& row) {
        row["state"] = nullptr;
        row["player"] = nullptr;
        row["camera"] = nullptr;
        row["coins"] = nullptr;
        row["lives"] = nullptr;
    });
}

}  // namespace app
