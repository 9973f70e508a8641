/*
 * Checks how entities in a world combine transforms through parents, keep their place when
 * reparented, hand out weak references and look up behaviours by type. The tests each build their
 * own world, create entities in it and compare positions within a small tolerance, since rotation
 * goes through floating-point trigonometry. The lookup test uses the small class family declared
 * above it to cover concrete classes, a shared base and interfaces.
 */
#include <gtest/gtest.h>

#include "runtime/core/World.h"

namespace {

constexpr float kEps = 1e-4f;

void expectNear(rt::Vec3 a, rt::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

TEST(Entity, WorldAndLocalTransformsThroughParents) {
    rt::World w;
    auto& parent = w.create("p");
    parent.setPosition(rt::Vec3{2, 1, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 1});
    auto& child = w.create("c", &parent);
    child.setLocalPosition({1, 0, 0.5f});
    // Scale comes first, then rotation, then translation: (1, 0, 0.5) scales to (2, 0, 0.5), turns
    // to (0, 2, 0.5), and adding the parent's (2, 1, 0) gives (2, 3, 0.5).
    expectNear(child.position(), {2, 3, 0.5f});  // rotated 90°, scaled 2

    child.setPosition(rt::Vec3{0, 1, 0});
    // The inverse path: (0, 1, 0) less the parent's position is (-2, 0, 0), turned back by 90° it
    // is (0, 2, 0), and halved by the scale it is (0, 1, 0).
    expectNear(child.localPosition(), {0, 1, 0});
    expectNear(child.position(), {0, 1, 0});
}

TEST(Entity, TurnAboutYMirrorsX) {
    rt::World w;
    auto& enemy = w.create("e");
    enemy.setLocalEulerAngles({0, 180, 0});
    auto& gun = w.create("gun", &enemy);
    gun.setLocalPosition({1, 0.5f, 0});
    expectNear(gun.position(), {-1, 0.5f, 0});
    EXPECT_NEAR(enemy.right().x, -1, kEps);
}

TEST(Entity, ReparentKeepsWorldPositionAndFindsChildrenByPath) {
    rt::World w;
    auto& a = w.create("a");
    a.setPosition(rt::Vec3{5, 0, 0});
    auto& b = w.create("b");
    b.setPosition(rt::Vec3{6, 1, 0});
    // Reparenting rewrites the local position so the world one stays put: (6, 1, 0) - (5, 0, 0) =
    // (1, 1, 0).
    b.setParent(&a);
    expectNear(b.localPosition(), {1, 1, 0});
    auto& c = w.create("c", &b);
    EXPECT_EQ(a.findChild("b/c"), &c);
    EXPECT_EQ(a.findChild("b/x"), nullptr);
    EXPECT_TRUE(c.isChildOf(a));
    b.setParent(nullptr);
    expectNear(b.position(), {6, 1, 0});
    EXPECT_TRUE(a.children().empty());
    c.setParent(&c);  // refused: an entity cannot parent itself
    EXPECT_EQ(c.parent(), &b);
}

TEST(Entity, RefGoesNullWhenDestroyedAndSlotsAreReused) {
    rt::World w;
    auto& a = w.create("a");
    rt::EntityRef ref = &a;
    EXPECT_EQ(ref.get(), &a);
    w.destroy(a);
    EXPECT_FALSE(ref);
    // The reference is already null after destroy; the step lets the frame end, so the slot can be
    // freed before b is created.
    w.step(1 / 60.f);
    auto& b = w.create("b");  // may take the same slot: the old handle must not see it
    EXPECT_FALSE(ref);
    EXPECT_TRUE(rt::EntityRef(&b));
}

// Interfaces after the first base sit at an offset inside the object: a lookup must land on them.
struct IHurt {
    virtual ~IHurt() = default;
    virtual int hurt() = 0;
};
struct IHeal {
    virtual ~IHeal() = default;
    virtual int heal() = 0;
};
class Body : public rt::Behaviour {};
// IHurt is the last base, so a pointer to it differs from the Knight pointer and a lookup must
// adjust the address rather than reinterpret it.
class Knight final : public Body, public IHeal, public IHurt {
public:
    int hurt() override { return 1; }
    int heal() override { return 2; }
};
class Rock : public rt::Behaviour {};
class Moss : public rt::Behaviour {};

TEST(Entity, FindsBehavioursByClassBaseAndInterface) {
    rt::World w;
    // The second entity asks again of the same classes, answered from what the first learnt.
    for (const bool knightFirst : {false, true}) {
        SCOPED_TRACE(knightFirst ? "knight first" : "rock first");
        rt::Entity& e = w.create();
        Rock* rock = nullptr;
        Knight* knight = nullptr;
        if (knightFirst) knight = &e.add<Knight>(), rock = &e.add<Rock>();
        else rock = &e.add<Rock>(), knight = &e.add<Knight>();

        EXPECT_EQ(e.get<Rock>(), rock);
        EXPECT_EQ(e.get<Knight>(), knight);
        EXPECT_EQ(e.get<Body>(), knight);
        // Asserted rather than expected, because the next line dereferences the result.
        ASSERT_EQ(e.get<IHurt>(), static_cast<IHurt*>(knight));
        EXPECT_EQ(e.get<IHurt>()->hurt(), 1);
        EXPECT_EQ(e.get<IHeal>()->heal(), 2);
        EXPECT_EQ(e.get<Moss>(), nullptr);
        const rt::Entity& view = e;
        EXPECT_EQ(view.get<const IHurt>(), static_cast<const IHurt*>(knight));

        // With a second Knight the entity holds two Knights and one Rock: two match IHurt, three
        // match Behaviour.
        e.add<Knight>();
        std::vector<IHurt*> hurting;
        e.getAll(hurting);
        EXPECT_EQ(hurting.size(), 2u);
        std::vector<rt::Behaviour*> all;
        e.getAll(all);
        EXPECT_EQ(all.size(), 3u);
    }
}

}  // namespace
