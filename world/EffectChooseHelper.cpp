/*
 * Creates the chosen effect once, in start, mirrors it if asked, then makes it a child or adds a
 * follower to it. The entity's own timed destruction is scheduled first, so it happens even when
 * no effect is made.
 */
#include "world/EffectChooseHelper.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/GameManager.h"

void EffectChooseHelper::start() {
    if (autoDestroy != 0) world().destroy(entity(), autoDestroy);
    const rt::TemplateRef* variants[] = {&Effect1, &Effect2, &Effect3};
    // The enum value is the index, so the array must keep the enum's order: Effect2 is 1 and picks
    // the second entry.
    const rt::TemplateRef& chosen = *variants[static_cast<int>(effectChoose)];
    if (!chosen) return;
    rt::Entity* fx = rt::instantiateOrLog(world(), *chosen, nullptr, entity().position());
    if (!fx) return;
    if (scaleWithPlayer) mirrorToCharacter(*fx);
    if (setFxAsChild) {
        fx->setParent(&entity());
        return;
    }
    // Follows without being a child, so it outlives this entity; the follower comes from the camera code.
    if (rt::Behaviour* follow = fx->add("FollowObject"))
        follow->call("Init", followTarget ? followTarget.get() : &entity());
}

void EffectChooseHelper::mirrorToCharacter(rt::Entity& fx) const {
    const rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!character || character->localScale().y >= 0) return;
    const rt::Vec3 scale = fx.localScale();
    // Together with the half-turn about x below, this turns the picture upside down as well as
    // round: on an unscaled, unrotated effect the point (1, 2) ends at (-1, -2).
    fx.setLocalScale({-scale.x, scale.y, scale.z});
    const rt::Vec3 euler = fx.localEulerAngles();
    fx.setLocalEulerAngles({euler.x + 180, euler.y, euler.z});
}
