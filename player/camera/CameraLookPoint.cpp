#include "player/camera/CameraLookPoint.h"

#include <algorithm>
#include <vector>

#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "runtime/core/Entity.h"
#include "runtime/core/ScratchList.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"

namespace {

// The menus and the wave warning are reached by their registered names, so the camera builds
// without them; a scene without them simply skips these calls. The calls are made after the search,
// as they may create or destroy entities.
rt::ScratchList<rt::Behaviour*> foundRoom(64);

void callOnEvery(rt::World& world, std::string_view typeName, std::string_view operation, bool arg) {
    auto found = foundRoom.borrow();
    world.forEachEntity([&](rt::Entity& e) {
        if (!e.activeInHierarchy()) return;
        for (const auto& b : e.behaviours())
            if (b->type() && b->type()->name == typeName) found->push_back(b.get());
    });
    for (rt::Behaviour* b : *found) b->call(operation, arg);
}

}  // namespace

void CameraLookPoint::onTriggerEnter(rt::Collider& other) {
    if (isWorked || !other.entity().get<Player>()) return;
    rt::Entity* cameraEntity = mainCamera.get();
    CameraFollow* follow = cameraEntity ? cameraEntity->get<CameraFollow>() : CameraFollow::Instance;
    if (!follow) return;
    isWorked = true;
    startRoutine(show(&other.entity(), &follow->entity()));
}

rt::Routine CameraLookPoint::show(rt::EntityRef character, rt::EntityRef cameraEntity) {
    // Both ends are held by handles: either may be gone when a wait ends.
    const auto follow = [cameraEntity] { return cameraEntity ? cameraEntity->get<CameraFollow>() : nullptr; };
    const auto player = [character] { return character ? character->get<Player>() : nullptr; };
    // Frozen in the air, the character would hang there for the whole show: it lands first. Lost
    // on the way, it may come back for the show after a respawn.
    const auto inTheAir = [&player] {
        const Player* p = player();
        return p && !p->isDead && !p->isGrounded();
    };
    while (inTheAir()) co_await rt::nextFrame();
    if (const Player* landed = player(); !landed || landed->isDead || !follow()) {
        isWorked = false;
        co_return;
    }
    setLimits(*follow());
    holdScene(player(), true);
    SoundManager::PlaySfx(soundShowUp);
    follow()->isFollowing = false;
    mainCameraStartPoint = cameraEntity->position();

    if (rt::Entity* look = targetCameraLook.get()) {
        const rt::Vec3 lookAt{look->position().xy(), mainCameraStartPoint.z};
        co_await glide(cameraEntity, mainCameraStartPoint, lookAt, cameraMoveToSpeed);
        rt::Vec3 back = mainCameraStartPoint;
        if (const CameraFollow* f = follow(); setCameraLimitMin && f) back.x = f->_min.x + f->CameraHalfWidth();
        co_await glide(cameraEntity, lookAt, back, cameraMoveBackSpeed);
    }
    if (rt::Entity* point = movePlayerToPointPos.get(); movePlayerToPoint && point && character) {
        const rt::Vec3 from = character->position();
        co_await glide(character, from, {point->position().x, from.y, point->position().z}, movePlayerSpeed);
    }
    if (rt::Entity* gate = theGate.get(); activeGate && gate) {
        gate->setActive(true);
        co_await rt::seconds(delayGate);
    }
    if (changeGameMusic) SoundManager::PlayMusic(newMusic, true);

    if (CameraFollow* f = follow()) f->isFollowing = true;
    holdScene(player(), false);
}

rt::Routine CameraLookPoint::glide(rt::EntityRef moved, rt::Vec3 from, rt::Vec3 to, float rate) {
    float p = 0;
    while (p < 1) {
        p = std::clamp(p + time().deltaTime * rate, 0.0f, 1.0f);
        if (!moved) co_return;
        moved->setPosition(rt::Vec3::lerp(from, to, p));
        if (p < 1) co_await rt::nextFrame();
    }
}

void CameraLookPoint::setLimits(CameraFollow& follow) const {
    if (rt::Entity* e = limitMinPos.get(); setCameraLimitMin && e) follow._min.x = e->position().x;
    if (rt::Entity* e = limitMaxPos.get(); setCameraLimitMax && e) follow._max.x = e->position().x;
}

void CameraLookPoint::holdScene(Player* player, bool hold) {
    if (player) player->Frozen(hold);
    callOnEvery(world(), "MenuManager", "TurnController", !hold);
    callOnEvery(world(), "GroupEnemySystemUI", "ShowWarning", hold);
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(hold);
}
