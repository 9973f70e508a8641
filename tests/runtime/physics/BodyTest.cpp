/*
 * Runs small scenes through the physics system and checks how bodies move: pushes, torque,
 * gravity, changes of body type, sleep and springs, and last the defaults registered for the
 * component types. Each motion test places entities, gives them colliders and bodies, advances
 * whole steps and reads positions or velocities back. A body field written directly, such as mass
 * or gravityScale, is followed by applySettings() before the next step. Sixty steps make one
 * second, which the expected distances rely on.
 */
#include <cmath>

#include "runtime/core/TypeRegistry.h"
#include "runtime/physics/SpringJoint2D.h"
#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

using PhysicsBody = PhysicsWorld;

TEST_F(PhysicsBody, ForceActsOverOneStepImpulseAtOnce) {
    physics.setGravity({0, 0});
    struct Case {
        const char* name;
        ForceMode2D mode;
        float mass;
        float expectedDeltaV;  // for a push of 6 along x
    };
    // A force acts for one step, so the change is F * kStep / m: 6 * kStep / 2 = 3 * kStep for 2
    // kg. An impulse is divided by the mass alone: 6 / 3 = 2.
    const Case cases[] = {
        {"force, 1 kg", ForceMode2D::Force, 1, 6 * kStep},
        {"force, 2 kg", ForceMode2D::Force, 2, 3 * kStep},
        {"impulse, 1 kg", ForceMode2D::Impulse, 1, 6},
        {"impulse, 3 kg", ForceMode2D::Impulse, 3, 2},
    };
    float y = 0;
    for (const Case& c : cases) {
        Entity& e = place(c.name, {0, y += 10});  // apart: the last case's body goes at the frame's end
        e.add<BoxCollider2D>().size = {0.5f, 2};  // the shape's area must not change the mass
        e.get<BoxCollider2D>()->refresh();
        Rigidbody2D& rb = e.add<Rigidbody2D>();
        rb.mass = c.mass;
        rb.applySettings();
        rb.addForce({6, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedDeltaV, 1e-4f) << c.name;
        steps(1);  // a force does not carry over to the next step
        EXPECT_NEAR(rb.velocity().x, c.expectedDeltaV, 1e-4f) << c.name;
    }
}

TEST_F(PhysicsBody, TorqueTurnsTheEntityUnlessRotationIsFrozen) {
    physics.setGravity({0, 0});
    Entity& wheel = place("wheel", {0, 0});
    wheel.add<CircleCollider2D>();
    Rigidbody2D& rb = body(wheel, RigidbodyType2D::Dynamic);
    // Without drag the spin read after the step is also the spin that turned the wheel during it,
    // so angle = spin * kStep holds.
    rb.angularDrag = 0;
    rb.applySettings();
    rb.addTorque(1, ForceMode2D::Impulse);
    steps(1);
    const float spin = rb.angularVelocity();
    EXPECT_GT(spin, 0);
    EXPECT_NEAR(wheel.eulerAngles().z, spin * kStep, 1e-3f);

    // The wheel is still spinning from the first impulse, so freezing has to stop that spin as
    // well as resist the new torque.
    rb.freezeRotation = true;
    rb.applySettings();
    rb.addTorque(1, ForceMode2D::Impulse);
    const float turned = wheel.eulerAngles().z;
    steps(2);
    EXPECT_NEAR(wheel.eulerAngles().z, turned, 1e-4f);
}

TEST_F(PhysicsBody, GravityKinematicSwitchingAndAddingABodyAtRunTime) {
    Entity& crate = place("crate", {0, 10});
    BoxCollider2D& shape = crate.add<BoxCollider2D>();
    steps(10);
    EXPECT_EQ(crate.position().y, 10);  // a collider alone is static
    EXPECT_EQ(shape.attachedRigidbody(), nullptr);

    Rigidbody2D& rb = crate.add<Rigidbody2D>();
    // The link to the body is there as soon as the component is added, before a step has run.
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    steps(30);
    const float fallen = 10 - crate.position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.1f);  // about g t² / 2 after half a second

    rb.setKinematic(true);
    // This also replaces the speed gained in the fall, so the crate moves level: 1 unit/s for 60
    // steps is 1 unit.
    rb.setVelocity({1, 0});
    const Vec3 before = crate.position();
    steps(60);
    EXPECT_NEAR(crate.position().y, before.y, 1e-4f);
    EXPECT_NEAR(crate.position().x, before.x + 1, 1e-3f);

    rb.setBodyType(RigidbodyType2D::Dynamic);
    rb.gravityScale = 0.5f;
    rb.applySettings();
    // Clears the sideways speed, so the second fall starts from rest: half of 4.905 over one
    // second is about 2.45 units.
    rb.setVelocity({0, 0});
    steps(60);
    EXPECT_NEAR(crate.position().y, before.y - 0.5f * 4.905f, 0.1f);

    rb.setEnabled(false);  // the collider stays, back on a static body where the entity is
    EXPECT_EQ(shape.attachedRigidbody(), nullptr);
    const Vec3 left = crate.position();
    steps(5);
    EXPECT_EQ(crate.position(), left);
    EXPECT_EQ(physics.overlapPoint(left.xy()), &shape);
}

TEST_F(PhysicsBody, RestingBodiesSleepAndWake) {
    box("floor", {0, 0}, {10, 1});
    // The floor's top is at 0.5 and the crate is one unit high, so it starts in touch with the
    // floor and has two seconds to settle.
    Entity& crate = place("crate", {0, 1});
    crate.add<BoxCollider2D>();
    Rigidbody2D& rb = body(crate, RigidbodyType2D::Dynamic);
    steps(120);
    EXPECT_TRUE(rb.isSleeping());
    rb.wakeUp();
    EXPECT_FALSE(rb.isSleeping());
    rb.addForce({0, 200}, ForceMode2D::Impulse);
    steps(10);
    EXPECT_GT(crate.position().y, 2);
}

TEST_F(PhysicsBody, SpringHoldsABodyAtItsRestLengthUntilRemoved) {
    Entity& bob = place("bob", {0, -2});
    bob.add<CircleCollider2D>().radius = 0.2f;
    body(bob, RigidbodyType2D::Dynamic).linearDrag = 1;
    bob.get<Rigidbody2D>()->applySettings();
    SpringJoint2D& spring = bob.add<SpringJoint2D>();
    // Left on, the rest length would come from the starting positions instead of the value set
    // below.
    spring.autoConfigureDistance = false;
    spring.distance = 2;
    spring.frequency = 3;
    spring.dampingRatio = 1;
    Entity& hook = place("hook", {0, 1});  // no body: a fixed point, 1 unit below the hook's origin
    spring.connectedBody = &hook;
    // The anchor lands at {0, 1} + {0, -1} = {0, 0}, two units above bob, so the spring starts at
    // its rest length and gravity alone stretches it.
    spring.connectedAnchor = {0, -1};
    steps(240);
    ASSERT_TRUE(spring.connected());
    // At rest the spring stretches by m g / k below its rest length: k = m (2 pi f)^2.
    const float stretch = 9.81f / std::pow(2 * 3.14159f * 3, 2.0f);
    // The mass cancels out: 9.81 / 18.85² is about 0.028. That is more than the tolerance of 0.02,
    // so a body hanging at exactly -2 would fail.
    EXPECT_NEAR(bob.position().y, -2 - stretch, 0.02f);

    spring.setEnabled(false);
    EXPECT_FALSE(spring.connected());
    steps(30);
    EXPECT_LT(bob.position().y, -2.5f);
}

// A kinematic body hangs still on its spring; once dynamic, the spring takes its weight.
TEST_F(PhysicsBody, SpringOnAKinematicBodyWaitsUntilItIsDynamic) {
    Entity& bob = place("bob", {0, -2});
    bob.add<CircleCollider2D>().radius = 0.2f;
    Rigidbody2D& rb = body(bob, RigidbodyType2D::Kinematic);
    // No distance is set here; the height expected at the end needs the rest length to be taken
    // from the starting gap of 2.
    SpringJoint2D& spring = bob.add<SpringJoint2D>();
    spring.frequency = 3;
    spring.dampingRatio = 1;
    spring.connectedBody = &place("hook", {0, 0});
    steps(30);
    EXPECT_FALSE(spring.connected());
    EXPECT_EQ(bob.position(), (Vec3{0, -2, 0}));
    rb.setBodyType(RigidbodyType2D::Dynamic);
    steps(240);
    ASSERT_TRUE(spring.connected());
    const float stretch = 9.81f / std::pow(2 * 3.14159f * 3, 2.0f);
    EXPECT_NEAR(bob.position().y, -2 - stretch, 0.02f);
}

TEST_F(PhysicsBody, SpringBetweenTwoBodiesOutlivesNeitherBody) {
    physics.setGravity({0, 0});
    Entity& a = place("a", {0, 0});
    a.add<CircleCollider2D>();
    body(a, RigidbodyType2D::Dynamic);
    Entity& b = place("b", {3, 0});
    b.add<CircleCollider2D>();
    body(b, RigidbodyType2D::Dynamic);
    SpringJoint2D& spring = a.add<SpringJoint2D>();
    spring.connectedBody = &b;
    spring.frequency = 0;  // a rod at the distance they start at
    steps(1);
    ASSERT_TRUE(spring.connected());
    // Making the joint in the first step wrote the measured distance back into the field.
    EXPECT_NEAR(spring.distance, 3, 1e-4f);
    // Pushes a away from b, so b can follow only if the rod pulls it.
    a.get<Rigidbody2D>()->addForce({-5, 0}, ForceMode2D::Impulse);
    steps(30);
    EXPECT_NEAR(Vec3::distance(a.position(), b.position()), 3, 0.02f);
    EXPECT_LT(b.position().x, 3);  // pulled along
    world.destroy(b);
    // The second step gives a joint wrongly made again after the loss of b time to show up.
    steps(2);
    EXPECT_FALSE(spring.connected());  // gone with b, and not re-made to a world point
}

TEST_F(PhysicsBody, RegisteredFieldsAndDefaults) {
    const TypeInfo* box = TypeRegistry::global().find("BoxCollider2D");
    const TypeInfo* rb = TypeRegistry::global().find("Rigidbody2D");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(rb, nullptr);
    for (const char* name : {"CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D", "SpringJoint2D"})
        EXPECT_NE(TypeRegistry::global().find(name), nullptr) << name;
    auto field = [](const TypeInfo* t, const char* name) -> const Json* {
        // Iterating by reference matters: the returned pointer must point into the registry's own
        // field, not into a copy that ends with the loop.
        for (const FieldInfo& f : t->fields)
            if (f.name == name) return &f.defaultValue;
        return nullptr;
    };
    ASSERT_NE(field(box, "size"), nullptr);
    EXPECT_EQ(*field(box, "size"), Json::array({1.0, 1.0}));
    EXPECT_EQ(*field(box, "isTrigger"), Json(false));
    // An enum's default is held as its name, not as a number.
    EXPECT_EQ(*field(rb, "bodyType"), Json("Dynamic"));
    EXPECT_EQ(*field(TypeRegistry::global().find("CircleCollider2D"), "radius"), Json(0.5));
}

}  // namespace
}  // namespace rt::test
