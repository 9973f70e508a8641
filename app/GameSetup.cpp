#include "app/GameSetup.h"

#include "app/Trace.h"
#include "bosses/BossRegistration.h"
#include "enemies/EnemyRegistration.h"
#include "level/LevelRegistration.h"
#include "level/rotating/RotatingRegistration.h"
#include "menus/MenuRegistration.h"
#include "menus/mainmenu/MainMenuRegistration.h"
#include "menus/navigation/NavigationRegistration.h"
#include "player/PlayerRegistration.h"
#include "player/camera/CameraRegistration.h"
#include "player/darts/DartRegistration.h"
#include "player/weapons/WeaponRegistration.h"
#include "player/PlayerTrace.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/Camera.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/ui/EventSystem.h"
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
    registerNavigationBehaviours();
    registerDartBehaviours();
    registerSwitchBehaviours();
    registerRotatingBehaviours();
}

namespace {

nlohmann::json cameraTraceFields() {
    const rt::Camera* camera = rt::Camera::main();
    if (!camera) return nullptr;
    const rt::Vec3 p = camera->entity().position();
    return {{"x", Trace::round(p.x)}, {"y", Trace::round(p.y)}, {"size", Trace::round(camera->orthographicSize)}};
}

// Where a remote's Return would land: the selected button's path below its canvas, or null.
nlohmann::json selectionTraceField() {
    const rt::EventSystem* events = rt::EventSystem::current();
    const rt::Entity* e = events ? events->selected() : nullptr;
    if (!e) return nullptr;
    std::string path = e->name();
    for (const rt::Entity* p = e->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

void addGameTrace(Trace& trace) {
    trace.addContributor([](rt::World& world, nlohmann::ordered_json& row) {
        const nlohmann::ordered_json session = sessionTraceFields(world);
        row["state"] = session.value("state", nlohmann::ordered_json());
        row["player"] = playerTraceFields(world);
        row["camera"] = cameraTraceFields();
        for (const auto& [key, value] : session.items())
            if (key != "state") row[key] = value;
        row["selected"] = selectionTraceField();
    });
}

}  // namespace app
