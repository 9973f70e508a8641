/*
 * Joins the game's modules to the runtime: one function registers their behaviour classes, the
 * other makes the trace rows show the game's state. Registration has to come before anything looks
 * a class up by name, such as the check of watched fields in Trace::setWatch. The trace part is a
 * callback that reads the live world each time a row is written.
 */
#include "app/GameSetup.h"

#include "app/Trace.h"
#include "bosses/BossRegistration.h"
#include "enemies/EnemyRegistration.h"
#include "level/LevelRegistration.h"
#include "menus/MenuRegistration.h"
#include "menus/mainmenu/MainMenuRegistration.h"
#include "player/PlayerRegistration.h"
#include "player/camera/CameraRegistration.h"
#include "player/weapons/WeaponRegistration.h"
#include "player/PlayerTrace.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/core/World.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/Camera.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/ui/UiRegistration.h"
#include "session/SessionRegistration.h"
#include "session/SessionTrace.h"
#include "world/WorldRegistration.h"
#include "world/switches/SwitchRegistration.h"

namespace app {

void registerAllBehaviours() {
    // The runtime's first: game classes may take on runtime fields.
    rt::registerPhysicsBehaviours();
    rt::registerRenderBehaviours();
    rt::registerUiBehaviours();
    rt::registerAudioBehaviours();
    rt::registerAnimBehaviours();
    registerSessionBehaviours();
    registerPlayerBehaviours();
    registerWorldBehaviours();
    registerCameraBehaviours();
    registerWeaponBehaviours();
    registerEnemyBehaviours();
    registerBossBehaviours();
    registerMenuBehaviours();
    registerMainMenuBehaviours();
    registerLevelBehaviours();
    registerSwitchBehaviours();
}

namespace {

// Without a main camera the row still has its "camera" key, with null as the value.
nlohmann::json cameraTraceFields() {
    const rt::Camera* camera = rt::Camera::main();
    if (!camera) return nullptr;
    const rt::Vec3 p = camera->entity().position();
    return {{"x", Trace::round(p.x)}, {"y", Trace::round(p.y)}, {"size", Trace::round(camera->orthographicSize)}};
}

}  // namespace

void addGameTrace(Trace& trace) {
    trace.addContributor([](rt::World& world, nlohmann::ordered_json& row) {
        // The session fields are fetched once and split, because the row keeps the order in which
        // keys are added: state, player, camera, then the other session fields. A missing state is
        // written as null.
        const nlohmann::ordered_json session = sessionTraceFields(world);
        row["state"] = session.value("state", nlohmann::ordered_json());
        row["player"] = playerTraceFields(world);
        row["camera"] = cameraTraceFields();
        for (const auto& [key, value] : session.items())
            if (key != "state") row[key] = value;
    });
}

}  // namespace app
