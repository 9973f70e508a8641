/*
 * Places a character in and out of a trigger box and checks when the zone tells the follow camera
 * to zoom. The zone should act once on entry and once on leaving, not on every frame between. To
 * prove this, each test phase sets the camera the opposite way by hand and checks that the setting
 * lasts.
 */
#include <gtest/gtest.h>

#include "player/camera/ZoomZone.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/player/camera/CameraRig.h"

namespace {

TEST(ZoomZone, OneZoomInWhileTheCharacterStaysAndOneZoomOutWhenItLeaves) {
    CameraRig rig({0, 0}, wideLimits);
    rig.hero->entity().add<rt::Rigidbody2D>().setBodyType(rt::RigidbodyType2D::Kinematic);
    rt::Entity& zoneEntity = rig.world.create("Zone");
    zoneEntity.setPosition(rt::Vec2{10, 0});
    auto& trigger = zoneEntity.add<rt::BoxCollider2D>();
    // Four wide around x 10, so the character is outside at 0, inside at 10 and outside again at
    // 30.
    trigger.size = {4, 4};
    trigger.setTrigger(true);
    ZoomZone& zone = zoneEntity.add<ZoomZone>();
    rig.step();

    rig.moveHero(10);
    rig.step(3);
    EXPECT_TRUE(zone.isZooming);
    EXPECT_TRUE(rig.follow->isZooming);
    EXPECT_FLOAT_EQ(rig.follow->ZoomSize, 2.5f);

    rig.follow->ZoomOut();  // a second ZoomIn while still inside would undo this
    // Half a second gives the size time to ease back to 5 and would expose a repeated zoom.
    rig.step(30);
    EXPECT_FALSE(rig.follow->isZooming);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 5);

    rig.moveHero(30);
    rig.step(2);
    EXPECT_FALSE(zone.isZooming);
    rig.follow->ZoomIn(3);  // a second ZoomOut after leaving would undo this
    rig.step(30);
    EXPECT_TRUE(rig.follow->isZooming);
}

TEST(ZoomZone, IgnoresBodiesThatAreNotTheCharacter) {
    CameraRig rig({0, 0}, wideLimits);
    rt::Entity& zoneEntity = rig.world.create("Zone");
    zoneEntity.setPosition(rt::Vec2{10, 0});
    zoneEntity.add<rt::BoxCollider2D>().setTrigger(true);
    ZoomZone& zone = zoneEntity.add<ZoomZone>();
    rt::Entity& crate = rig.world.create("Crate");
    crate.setPosition(rt::Vec2{10, 0});
    crate.add<rt::BoxCollider2D>();
    crate.add<rt::Rigidbody2D>().setBodyType(rt::RigidbodyType2D::Kinematic);
    // The crate overlaps the zone from the first frame, so an entry that ignored who entered would
    // start the zoom here.
    rig.step(3);
    EXPECT_FALSE(zone.isZooming);
    EXPECT_FALSE(rig.follow->isZooming);
}

}  // namespace
