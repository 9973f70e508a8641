/*
 * Fills the global type registry with the world's behaviour classes, tying text names to C++
 * types, members and methods. registerWorldBehaviours fetches the registry once and passes it by
 * reference through six file-local groups, each adding its types with chained field and operation
 * calls. The groups only add and never look up what another has added. Member pointers are checked
 * by the compiler, but the strings are not: a renamed member breaks the build, while a mistyped
 * string still compiles and simply registers a different name.
 */
#include "world/WorldRegistration.h"

#include "runtime/core/TypeRegistry.h"
#include "world/AnimDisableAuto.h"
#include "world/AutoDestroy.h"
#include "world/AutoScale.h"
#include "world/AutoSetBoolAnim.h"
#include "world/EffectChoose.h"
#include "world/EffectChooseHelper.h"
#include "world/GodItemProp.h"
#include "world/SpawnItem.h"
#include "world/SpeedItem.h"
#include "world/BlackScreenSprite.h"
#include "world/BlackScreenUI.h"
#include "world/Block.h"
#include "world/BlockDestroyEffect.h"
#include "world/BrokenTreasure.h"
#include "world/CameraFadeInEffect.h"
#include "world/EnemySpawnItem.h"
#include "world/FloatingText.h"
#include "world/FloatingTextManager.h"
#include "world/GhostSprites.h"
#include "world/ItemType.h"
#include "world/KeyItem.h"
#include "world/Magnet.h"
#include "world/MagnetItem.h"
#include "world/SimpleAnimation.h"
#include "world/SpawnSystemHelper.h"
#include "world/Star.h"

namespace {

// The strings here stand apart from the C++ names, so a member can be renamed without touching its
// string; changing the string changes the name that data has to use.
void registerPool(rt::TypeRegistry& r) {
    // The first two lists are paired by index in SpawnSystemHelper::start. The rings and cursors
    // are left out because they are filled at run time, and a value given for allObjectsLoaded
    // does not last, since start sets it to false before preloading.
    r.add<SpawnSystemHelper>("SpawnSystemHelper")
        .field("objectsToPreload", &SpawnSystemHelper::objectsToPreload)
        .field("objectsToPreloadTimes", &SpawnSystemHelper::objectsToPreloadTimes)
        .field("hideObjectsInHierarchy", &SpawnSystemHelper::hideObjectsInHierarchy)
        .field("allObjectsLoaded", &SpawnSystemHelper::allObjectsLoaded);
    // The spelling "onlyDisactive" is part of the registered name, so correcting it here would
    // also mean changing the data that uses it.
    r.add<AutoDestroy>("AutoDestroy")
        .field("onlyDisactive", &AutoDestroy::onlyDisactive)
        .field("destroyAfterTime", &AutoDestroy::destroyAfterTime);
    // "RandomSprite" and "SpriteRandom" are two separate fields whose names are easily swapped;
    // keep each string with its own member. Disable is registered as an operation, which makes it
    // known by name as well as by direct call.
    r.add<AnimDisableAuto>("AnimDisableAuto")
        .field("anim", &AnimDisableAuto::anim)
        .field("clipName", &AnimDisableAuto::clipName)
        .field("minScale", &AnimDisableAuto::minScale)
        .field("maxScale", &AnimDisableAuto::maxScale)
        .field("RandomSprite", &AnimDisableAuto::RandomSprite)
        .field("SpriteRandom", &AnimDisableAuto::SpriteRandom)
        .field("oriSize", &AnimDisableAuto::oriSize)
        .operation("Disable", &AnimDisableAuto::Disable);
}

// Each type's chain ends at its semicolon, so a new field must go before that point to belong to
// the right type.
void registerDecoration(rt::TypeRegistry& r) {
    // The AB and BA pairs differ only in letter order; each string has to sit beside the member of
    // the same name, as a swap between members of one type would still compile.
    r.add<AutoScale>("AutoScale")
        .field("scaleA", &AutoScale::scaleA)
        .field("scaleB", &AutoScale::scaleB)
        .field("speedAB", &AutoScale::speedAB)
        .field("speedBA", &AutoScale::speedBA)
        .field("target", &AutoScale::target)
        .field("percent", &AutoScale::percent)
        .field("isAB", &AutoScale::isAB);
    // Only fields are registered for this type, so it offers no operation by name through this
    // chain.
    r.add<AutoSetBoolAnim>("AutoSetBoolAnim")
        .field("anim", &AutoSetBoolAnim::anim)
        .field("boolName", &AutoSetBoolAnim::boolName)
        .field("stateOnStart", &AutoSetBoolAnim::stateOnStart)
        .field("delayOnStart", &AutoSetBoolAnim::delayOnStart)
        .field("rate", &AutoSetBoolAnim::rate)
        .field("soundOpen", &AutoSetBoolAnim::soundOpen)
        .field("soundClose", &AutoSetBoolAnim::soundClose)
        .field("playSoundPlayerInRange", &AutoSetBoolAnim::playSoundPlayerInRange)
        .field("state", &AutoSetBoolAnim::state);
    // The operation name must match the text that SimpleAnimation::start passes to
    // invokeRepeating. currentPos can be given a first frame; ChangeSprite turns an index outside
    // the sprite list into 0.
    r.add<SimpleAnimation>("SimpleAnimation")
        .field("ownerSpriteRenderer", &SimpleAnimation::ownerSpriteRenderer)
        .field("ratePerSprite", &SimpleAnimation::ratePerSprite)
        .field("spriters", &SimpleAnimation::spriters)
        .field("currentPos", &SimpleAnimation::currentPos)
        .operation("ChangeSprite", &SimpleAnimation::ChangeSprite);
    // Several names differ only in their first letter: "trailSize" and "spacing" are fields, while
    // "TrailSize" and "Spacing" are operations. Keep the case exact, and keep field() for the data
    // members and operation() for the methods.
    r.add<GhostSprites>("GhostSprites")
        .field("spriteRenderer", &GhostSprites::spriteRenderer)
        .field("trailSize", &GhostSprites::trailSize)
        .field("spacing", &GhostSprites::spacing)
        .field("color", &GhostSprites::color)
        .field("ghostMaterial", &GhostSprites::ghostMaterial)
        .field("ghostSpriteSortingOrder", &GhostSprites::ghostSpriteSortingOrder)
        .field("renderOnMotion", &GhostSprites::renderOnMotion)
        .field("colorAlphaOverride", &GhostSprites::colorAlphaOverride)
        .field("alphaFluctuationOverride", &GhostSprites::alphaFluctuationOverride)
        .field("alphaFluctuationDivisor", &GhostSprites::alphaFluctuationDivisor)
        .field("allowGhost", &GhostSprites::allowGhost)
        .field("spacingCounter", &GhostSprites::spacingCounter)
        .field("character", &GhostSprites::character)
        .field("ghostList", &GhostSprites::ghostList)
        .field("hasRigidBody2D", &GhostSprites::hasRigidBody2D)
        .field("zAnchor", &GhostSprites::zAnchor)
        .field("alpha", &GhostSprites::alpha)
        .field("killSwitch", &GhostSprites::killSwitch)
        .field("spriteSorting", &GhostSprites::spriteSorting)
        .operation("TrailSize", &GhostSprites::TrailSize)
        .operation("Spacing", &GhostSprites::Spacing)
        .operation("ClearTrail", &GhostSprites::ClearTrail)
        .operation("KillSwitchEngage", &GhostSprites::KillSwitchEngage)
        .operation("DeleteMaterials", &GhostSprites::DeleteMaterials);
}

void registerPickups(rt::TypeRegistry& r) {
    // The type name "ItemType" and its field "itemType" differ only in case. Collect is the one
    // operation, listed after the fields it shares the chain with.
    r.add<ItemType>("ItemType")
        .field("itemType", &ItemType::itemType)
        .field("amount", &ItemType::amount)
        .field("soundVol", &ItemType::soundVol)
        .field("sound", &ItemType::sound)
        .field("gravity", &ItemType::gravity)
        .field("timeLiveAfterSpawned", &ItemType::timeLiveAfterSpawned)
        .field("forceSpawn", &ItemType::forceSpawn)
        .field("effect", &ItemType::effect)
        .field("isCollected", &ItemType::isCollected)
        .field("allowCollect", &ItemType::allowCollect)
        .operation("Collect", &ItemType::Collect);
    // "sound" and "effect" are also field names of ItemType; each chain binds them to its own
    // class, so the two do not clash.
    r.add<KeyItem>("KeyItem").field("sound", &KeyItem::sound).field("effect", &KeyItem::effect);
    // The operation is registered as "ActiveMagnet", exactly as the method is spelled.
    r.add<Magnet>("Magnet")
        .field("icon", &Magnet::icon)
        .field("isWorking", &Magnet::isWorking)
        .operation("ActiveMagnet", &Magnet::ActiveMagnet);
    // "Effect" has a capital here, unlike the "effect" of ItemType and KeyItem, so data cannot use
    // one spelling for all three.
    r.add<MagnetItem>("MagnetItem")
        .field("timeUse", &MagnetItem::timeUse)
        .field("Effect", &MagnetItem::Effect)
        .field("sound", &MagnetItem::sound)
        .field("soundVolume", &MagnetItem::soundVolume);
    // movers is a starting value that Star::attach adds to: data giving 1 and one hook make 2,
    // which doubles the speed. At 0 the entity does not move.
    r.add<Star>("Star").field("speed", &Star::speed).field("movers", &Star::movers);
    // The operation "SpawnItem" is a method of EnemySpawnItem and has nothing to do with the type
    // SpawnItem, which is registered under the same text in registerEffectVariants.
    r.add<EnemySpawnItem>("EnemySpawnItem")
        .field("useSpawn", &EnemySpawnItem::useSpawn)
        .field("spawnNumber", &EnemySpawnItem::spawnNumber)
        .field("chanceSpawn", &EnemySpawnItem::chanceSpawn)
        .field("randomChanceItem", &EnemySpawnItem::randomChanceItem)
        .field("useForceSpawnItem", &EnemySpawnItem::useForceSpawnItem)
        .field("forceSpawnRandomItem", &EnemySpawnItem::forceSpawnRandomItem)
        .field("forceSpawnObj", &EnemySpawnItem::forceSpawnObj)
        .field("sound", &EnemySpawnItem::sound)
        .field("localOffset", &EnemySpawnItem::localOffset)
        .field("spawnForce", &EnemySpawnItem::spawnForce)
        .operation("SpawnItem", &EnemySpawnItem::SpawnItem);
}

void registerBreakables(rt::TypeRegistry& r) {
    // "blockTyle" is spelled this way in both the member and the string. The run-time looking
    // names at the end of the chain are registered the same way as the others, with no mark to set
    // them apart.
    r.add<Block>("Block")
        .field("blockTyle", &Block::blockTyle)
        .field("maxHit", &Block::maxHit)
        .field("pushEnemyUp", &Block::pushEnemyUp)
        .field("sizeDetectEnemies", &Block::sizeDetectEnemies)
        .field("DestroyEffect", &Block::DestroyEffect)
        .field("Treasure", &Block::Treasure)
        .field("spawnPoint", &Block::spawnPoint)
        .field("imageBlockStatic", &Block::imageBlockStatic)
        .field("soundDestroy", &Block::soundDestroy)
        .field("soundDestroyVolume", &Block::soundDestroyVolume)
        .field("soundSpawn", &Block::soundSpawn)
        .field("soundSpawnVolume", &Block::soundSpawnVolume)
        .field("currentHitLeft", &Block::currentHitLeft)
        .field("isWaitNextHit", &Block::isWaitNextHit)
        .operation("BoxHit", &Block::BoxHit);
    // Repeats "blockTyle" and "BoxHit" from Block, but bound to this class's own members; changing
    // one registration leaves the other as it was.
    r.add<BrokenTreasure>("BrokenTreasure")
        .field("blockTyle", &BrokenTreasure::blockTyle)
        .field("changeSprite", &BrokenTreasure::changeSprite)
        .field("destroyFX", &BrokenTreasure::destroyFX)
        .field("volume", &BrokenTreasure::volume)
        .field("sound", &BrokenTreasure::sound)
        .field("isWorked", &BrokenTreasure::isWorked)
        .operation("BoxHit", &BrokenTreasure::BoxHit)
        .operation("DestroyAndGivePlayerProp", &BrokenTreasure::DestroyAndGivePlayerProp);
    // Each range is registered as two independent fields, and nothing in this chain checks that a
    // minimum is below its maximum.
    r.add<BlockDestroyEffect>("BlockDestroyEffect")
        .field("forceMin", &BlockDestroyEffect::forceMin)
        .field("forceMax", &BlockDestroyEffect::forceMax)
        .field("torqueMin", &BlockDestroyEffect::torqueMin)
        .field("torqueMax", &BlockDestroyEffect::torqueMax)
        .field("timeToLive", &BlockDestroyEffect::timeToLive)
        .field("color", &BlockDestroyEffect::color)
        .field("alpha", &BlockDestroyEffect::alpha)
        .field("delayToCollision", &BlockDestroyEffect::delayToCollision);
}

void registerScreens(rt::TypeRegistry& r) {
    using SpriteShow = void (BlackScreenSprite::*)(float);
    using UiShow = void (BlackScreenUI::*)(float);
    // Show is cast to the form taking one float because a bare pointer to an overloaded method is
    // ambiguous; the cast picks the overload that the name will run. Hide needs no cast.
    r.add<BlackScreenSprite>("BlackScreenSprite")
        .field("spriteRenderer", &BlackScreenSprite::spriteRenderer)
        .field("oriColor", &BlackScreenSprite::oriColor)
        .operation("Show", static_cast<SpriteShow>(&BlackScreenSprite::Show))
        .operation("Hide", &BlackScreenSprite::Hide);
    // The same choice as for BlackScreenSprite, but with its own alias, since a member pointer
    // type includes the class it belongs to.
    r.add<BlackScreenUI>("BlackScreenUI")
        .field("canvas", &BlackScreenUI::canvas)
        .field("image", &BlackScreenUI::image)
        .operation("Show", static_cast<UiShow>(&BlackScreenUI::Show))
        .operation("Hide", &BlackScreenUI::Hide);
    // Fields only; color and colorLerp are separate members, as are time and currentTime, so each
    // needs its own line.
    r.add<CameraFadeInEffect>("CameraFadeInEffect")
        .field("whiteTexture", &CameraFadeInEffect::whiteTexture)
        .field("color", &CameraFadeInEffect::color)
        .field("time", &CameraFadeInEffect::time)
        .field("currentTime", &CameraFadeInEffect::currentTime)
        .field("colorLerp", &CameraFadeInEffect::colorLerp);
    // "FloatingText" is a field of the manager here and a type name in the next registration; the
    // two are added by different calls and do not replace each other.
    r.add<FloatingTextManager>("FloatingTextManager").field("FloatingText", &FloatingTextManager::FloatingText);
    r.add<FloatingText>("FloatingText")
        .field("floatingText", &FloatingText::floatingText)
        .field("currentPos", &FloatingText::currentPos);
}

// The pickups' and effects' look variants, and the props that only mark a kind.
void registerEffectVariants(rt::TypeRegistry& r) {
    // Uses the names FX1 to FX3, whereas EffectChooseHelper below uses Effect1 to Effect3; the two
    // sets are not interchangeable in data.
    r.add<EffectChoose>("EffectChoose")
        .field("effectType", &EffectChoose::effectType)
        .field("FX1", &EffectChoose::FX1)
        .field("FX2", &EffectChoose::FX2)
        .field("FX3", &EffectChoose::FX3);
    r.add<EffectChooseHelper>("EffectChooseHelper")
        .field("setFxAsChild", &EffectChooseHelper::setFxAsChild)
        .field("followTarget", &EffectChooseHelper::followTarget)
        .field("autoDestroy", &EffectChooseHelper::autoDestroy)
        .field("effectChoose", &EffectChooseHelper::effectChoose)
        .field("Effect1", &EffectChooseHelper::Effect1)
        .field("Effect2", &EffectChooseHelper::Effect2)
        .field("Effect3", &EffectChooseHelper::Effect3)
        .field("scaleWithPlayer", &EffectChooseHelper::scaleWithPlayer);
    // rig is left out because SpawnItem::awake looks it up on the entity, so a value from data
    // would be overwritten.
    r.add<SpawnItem>("SpawnItem")
        .field("timeToLive", &SpawnItem::timeToLive)
        .field("minForce", &SpawnItem::minForce)
        .field("maxForce", &SpawnItem::maxForce);
    r.add<GodItemProp>("GodItemProp");
    // The class has no fields of its own, so its name is all there is to register.
    r.add<SpeedItem>("SpeedItem");
}

}  // namespace

// A new group function has to be called here as well, or its types never reach the registry.
void registerWorldBehaviours() {
    auto& r = rt::TypeRegistry::global();
    registerPool(r);
    registerDecoration(r);
    registerScreens(r);
    registerPickups(r);
    registerBreakables(r);
    registerEffectVariants(r);
}
