/*
 * Checks which trigger and collision callbacks reach the behaviours on both sides of a contact,
 * and how often. A scene is built with counting behaviours in it, stepped, moved by transform,
 * velocity or the solver, and stepped again before the counts are compared. Callbacks arrive
 * during steps, so a count depends on the number of steps after each move. The tests that loop
 * over cases build a new World with its own Physics for each one, so no pair or count carries
 * over.
 */
#include <string>

#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

// Counts the callbacks its entity receives and can disturb the scene from inside onTriggerEnter.
// The count goes up before the disturbance, so the call that ends a pair is still recorded.
struct Recorder final : Behaviour {
    int enters = 0, stays = 0, exits = 0, collisionEnters = 0, collisionExits = 0;
    bool destroyOtherOnEnter = false;
    bool deactivateSelfOnEnter = false;
    // A copy of the latest enter, but its collider pointers still refer to live components: read
    // it while both entities exist.
    Collision lastCollision;

    void onTriggerEnter(Collider& other) override {
        ++enters;
        if (destroyOtherOnEnter) world().destroy(other.entity());
        if (deactivateSelfOnEnter) entity().setActive(false);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        lastCollision = c;
    }
    void onCollisionExit(const Collision&) override { ++collisionExits; }
};

// Counts into storage that outlives its entity.
struct Tally final : Behaviour {
    // Must be set before the first callback, which writes through it unchecked. The target has to
    // outlive the entity so it can be read after a destroy.
    int* calls = nullptr;
    void onTriggerEnter(Collider&) override { ++*calls; }
    void onTriggerStay(Collider&) override { ++*calls; }
    void onTriggerExit(Collider&) override { ++*calls; }
};

using PhysicsContact = PhysicsWorld;

TEST_F(PhysicsContact, TriggerEnterStayExitForEveryPairingWithABody) {
    // Static means a collider with no Rigidbody2D at all; SleepingDynamic is a dynamic body put to
    // sleep after the first step.
    enum class Mover { Static, Kinematic, Dynamic, SleepingDynamic };
    struct Case {
        const char* name;
        bool zoneOnKinematicBody;
        Mover mover;
        bool reported;
    };
    // A pair is reported when at least one side has a body, whichever side that is. The last row
    // has none on either side, so nothing is expected.
    const Case cases[] = {
        {"kinematic body into a static trigger", false, Mover::Kinematic, true},
        {"dynamic body into a static trigger", false, Mover::Dynamic, true},
        {"sleeping dynamic body moved by its transform", false, Mover::SleepingDynamic, true},
        {"static collider moved into a trigger on a kinematic body", true, Mover::Static, true},
        {"static collider moved into a static trigger", false, Mover::Static, false},
    };
    for (const Case& c : cases) {
        World local;
        Physics& p = local.addSystem(std::make_unique<Physics>());
        Entity& zone = local.create("zone");
        BoxCollider2D& zoneShape = zone.add<BoxCollider2D>();
        zoneShape.size = {2, 2};
        zoneShape.setTrigger(true);
        if (c.zoneOnKinematicBody) zone.add<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        Recorder& zoneLog = zone.add<Recorder>();
        Entity& mover = local.create("mover");
        mover.setPosition(Vec2{-5, 0});
        mover.add<BoxCollider2D>();
        Rigidbody2D* rb = nullptr;
        if (c.mover != Mover::Static) {
            rb = &mover.add<Rigidbody2D>();
            // Keeps a dynamic mover at y = 0, so that the transform moves below are what take it
            // in and out of the zone.
            rb->gravityScale = 0;
            rb->setBodyType(c.mover == Mover::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        }
        Recorder& moverLog = mover.add<Recorder>();
        // Starts the pair apart, so the later overlap counts as an enter. A body is put to sleep
        // only after this step.
        local.step(kStep);
        if (rb && c.mover == Mover::SleepingDynamic) rb->sleep();

        mover.setPosition(Vec2{0.5f, 0});
        // The first step gives the enter and the next two a stay each, hence 2 stays.
        for (int i = 0; i < 3; ++i) local.step(kStep);
        mover.setPosition(Vec2{5, 0});
        // The first step gives the exit; the second would expose a repeated exit or a late stay.
        for (int i = 0; i < 2; ++i) local.step(kStep);

        for (const Recorder* r : {&zoneLog, &moverLog}) {
            EXPECT_EQ(r->enters, c.reported ? 1 : 0) << c.name;
            EXPECT_EQ(r->stays, c.reported ? 2 : 0) << c.name;
            EXPECT_EQ(r->exits, c.reported ? 1 : 0) << c.name;
        }
        // The mover is gone from the origin and the zone, though a trigger, is still found by the
        // query.
        EXPECT_EQ(p.overlapPoint({0, 0}), &zoneShape);
    }
}

TEST_F(PhysicsContact, ATurnedBoxMeetsATriggerOnlyWhereItsShapeReaches) {
    // A 2x2 box turned 45 degrees: its bounding box reaches 1.41 from its centre, its corners
    // only along the axes. A small body in the bounding box's corner is outside the shape.
    BoxCollider2D& diamond = box("diamond", {0, 0}, {2, 2}, true);
    diamond.entity().setEulerAngles({0, 0, 45});
    Recorder& zone = diamond.entity().add<Recorder>();
    // The probe's nearest corner is {1.1, 1.1}. That is within 1.41 on each axis, but the diamond
    // ends where |x| + |y| = 1.41 and the corner's sum is 2.2.
    Entity& probe = place("probe", {1.2f, 1.2f});
    probe.add<BoxCollider2D>().size = {0.2f, 0.2f};
    body(probe, RigidbodyType2D::Kinematic);
    steps(2);
    EXPECT_EQ(zone.enters, 0) << "inside the bounding box only";
    // On the axis the probe's left side is at 1.1, inside the corner that reaches 1.41.
    probe.setPosition(Vec2{1.2f, 0});
    steps(1);
    EXPECT_EQ(zone.enters, 1);
}

TEST_F(PhysicsContact, BodyMovedBySolverOrVelocityCrossesATrigger) {
    Recorder& zone = box("zone", {0, 0}, {4, 1}, true).entity().add<Recorder>();
    Entity& falling = place("falling", {0, 3});
    falling.add<CircleCollider2D>().radius = 0.25f;
    body(falling, RigidbodyType2D::Dynamic);
    Entity& sliding = place("sliding", {-4, 0});
    sliding.add<BoxCollider2D>().size = {0.5f, 0.5f};
    body(sliding, RigidbodyType2D::Kinematic).setVelocity({6, 0});
    // In 1.5 seconds the slider covers 9 units, from -4 to 5, well past the zone's edge at 2. Each
    // body adds one enter and one exit; the number of stays depends on its speed, so it is only
    // bounded.
    steps(90);
    EXPECT_EQ(zone.enters, 2);
    EXPECT_EQ(zone.exits, 2);
    EXPECT_GT(zone.stays, 2);
    EXPECT_LT(falling.position().y, -1);
    EXPECT_GT(sliding.position().x, 4);
}

TEST_F(PhysicsContact, ChildCollidersReportToTheirBodysEntityAndEndWhenDisabled) {
    Recorder& zone = box("zone", {0, 0}, {2, 2}, true).entity().add<Recorder>();
    Entity& hero = place("hero", {-5, 0});
    body(hero, RigidbodyType2D::Kinematic);
    Recorder& heroLog = hero.add<Recorder>();
    // The hero has no collider of its own. The contact of the feet is delivered to the feet and to
    // the entity holding the body, while the zone counts a single enter.
    Entity& feet = world.create("feet", &hero);
    BoxCollider2D& feetShape = feet.add<BoxCollider2D>();
    Recorder& feetLog = feet.add<Recorder>();
    EXPECT_EQ(feetShape.attachedRigidbody(), hero.get<Rigidbody2D>());
    hero.setPosition(Vec2{0, 0});
    // One step for the enter, one for the stay.
    steps(2);
    EXPECT_EQ(zone.enters, 1);
    EXPECT_EQ(feetLog.enters, 1);
    EXPECT_EQ(heroLog.enters, 1);
    EXPECT_EQ(heroLog.stays, 1);

    // A collider that goes away ends its pairs without an exit; back again, it enters anew.
    feet.setActive(false);
    steps(1);
    feet.setActive(true);
    steps(1);
    EXPECT_EQ(zone.exits, 0);
    EXPECT_EQ(zone.enters, 2);
}

TEST_F(PhysicsContact, HandlersMayDestroyOrDeactivateEitherSide) {
    struct Case {
        const char* name;
        bool destroyOther;
    };
    for (const Case c : {Case{"destroy the other", true}, Case{"deactivate itself", false}}) {
        World local;
        local.addSystem(std::make_unique<Physics>());
        Entity& zone = local.create("zone");
        zone.add<BoxCollider2D>().setTrigger(true);
        // Two behaviours on one entity are called in the order they were added: the first changes
        // the scene, the second shows whether delivery went on. Destroying the other entity still
        // lets the second be called; deactivating their own does not.
        Recorder& first = zone.add<Recorder>();
        Recorder& second = zone.add<Recorder>();
        first.destroyOtherOnEnter = c.destroyOther;
        first.deactivateSelfOnEnter = !c.destroyOther;
        Entity& mover = local.create("mover");
        mover.setPosition(Vec2{5, 0});
        mover.add<BoxCollider2D>();
        mover.add<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        int moverCalls = 0;
        mover.add<Tally>().calls = &moverCalls;
        local.step(kStep);
        mover.setPosition(Vec2{0, 0});
        // The enter comes in the first step. The two after it would show stays or an exit if the
        // pair had survived.
        for (int i = 0; i < 3; ++i) local.step(kStep);

        EXPECT_EQ(first.enters, 1) << c.name;
        EXPECT_EQ(second.enters, c.destroyOther ? 1 : 0) << c.name;  // its entity went dark mid-delivery
        EXPECT_EQ(moverCalls, 0) << c.name;  // the zone's behaviours came first and ended the pair
        EXPECT_EQ(first.stays + second.stays, 0) << c.name;
        EXPECT_EQ(first.exits + second.exits, 0) << c.name;
        EXPECT_EQ(local.findByName("mover") == nullptr, c.destroyOther) << c.name;
    }
}

TEST_F(PhysicsContact, CollisionEnterAndExitForSolidContacts) {
    BoxCollider2D& floor = box("floor", {0, 0}, {10, 1});
    Recorder& floorLog = floor.entity().add<Recorder>();
    Entity& crate = place("crate", {0, 2});
    crate.add<BoxCollider2D>();
    body(crate, RigidbodyType2D::Dynamic);
    Recorder& crateLog = crate.add<Recorder>();
    steps(60);
    // Stops here if no enter came, since lastCollision would then hold nothing worth checking.
    ASSERT_EQ(crateLog.collisionEnters, 1);
    ASSERT_EQ(floorLog.collisionEnters, 1);
    const Collision& hit = crateLog.lastCollision;
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_EQ(hit.ownCollider, crate.get<BoxCollider2D>());
    EXPECT_EQ(&hit.entity(), &floor.entity());
    // A flat box face on a flat floor touches at two points, the ends of the shared edge.
    EXPECT_EQ(hit.pointCount, 2);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);                 // from the floor toward the crate
    EXPECT_NEAR(floorLog.lastCollision.normal.y, -1, 1e-4f);
    // A fall of one unit ends at about 4.4 units/s, so the bound of 1 leaves plenty of room.
    EXPECT_GT(hit.relativeVelocity.y, 1);                 // the floor approached at the crate's speed
    EXPECT_NEAR(crate.position().y, 1, 0.02f);            // resting on the floor
    // Solid contacts must not raise trigger callbacks as well.
    EXPECT_EQ(crateLog.enters, 0);

    crate.setPosition(Vec2{0, 5});
    steps(1);
    EXPECT_EQ(crateLog.collisionExits, 1);
    EXPECT_EQ(floorLog.collisionExits, 1);
}

TEST_F(PhysicsContact, LayerMatrixFiltersContactsAndTriggers) {
    const int player = 8, ground = 9;
    // One call covers both orders of the pair; the reversed lookup at the end of the test checks
    // that.
    physics.layerMatrix().set(player, ground, false);
    box("floor", {0, 0}, {10, 1}, false, ground);
    Recorder& zone = box("zone", {5, 3}, {1, 1}, true, ground).entity().add<Recorder>();
    Entity& ghost = place("ghost", {-2, 2}, player);
    ghost.add<BoxCollider2D>();
    body(ghost, RigidbodyType2D::Dynamic);
    // The crate stays on the default layer and shows that the floor is solid for others, so the
    // ghost falls because of the matrix.
    Entity& crate = place("crate", {2, 2});
    crate.add<BoxCollider2D>();
    body(crate, RigidbodyType2D::Dynamic);
    Entity& seeker = place("seeker", {5, 6}, player);
    seeker.add<BoxCollider2D>();
    body(seeker, RigidbodyType2D::Kinematic);
    steps(1);
    // Puts the seeker right inside the zone for a full second, so the missing enter is due to the
    // layers and not to a lack of overlap.
    seeker.setPosition(Vec2{5, 3});
    steps(60);
    EXPECT_LT(ghost.position().y, -1);          // fell through the floor
    EXPECT_NEAR(crate.position().y, 1, 0.02f);  // rests on it
    EXPECT_EQ(zone.enters, 0);
    EXPECT_TRUE(physics.layerMatrix().collides(player, player));
    EXPECT_FALSE(physics.layerMatrix().collides(ground, player));

    // Moved to a layer that meets the ground, the seeker enters the zone it stands in.
    seeker.setLayer(0);
    steps(1);
    EXPECT_EQ(zone.enters, 1);
}

}  // namespace
}  // namespace rt::test
