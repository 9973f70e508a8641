// Copies of live entity trees: what a guard keeps to put an object back as it was laid.
#include <gtest/gtest.h>

#include "runtime/core/Entity.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/EntityCopy.h"
#include "runtime/data/Instantiate.h"

namespace {

// Holds one plain value and two references, one into its own tree and one out of it, because a
// copy must treat the two differently.
class Keeper final : public rt::Behaviour {
public:
    float speed = 1;
    rt::EntityRef part;       // inside the tree
    rt::EntityRef elsewhere;  // outside it
    // Not registered as a field, so the count on a copy reflects awake calls on that copy.
    int awakened = 0;
    void awake() override { ++awakened; }
};

class EntityCopyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The name given here is the "type" used in the template's JSON, and the field names are
        // its keys.
        rt::TypeRegistry::global()
            .add<Keeper>("CopiedKeeper")
            .field("speed", &Keeper::speed)
            .field("part", &Keeper::part)
            .field("elsewhere", &Keeper::elsewhere);
    }
    rt::World world;
};

TEST_F(EntityCopyTest, ACopyHasTheFieldsAsTheyAreAndPointsIntoItselfButWaitsUntilActivated) {
    // Stands outside the tree to be copied; the template refers to it by the path "/Beacon".
    rt::Entity& beacon = world.create("Beacon");
    const auto tmpl = rt::Template::fromJson("inline", rt::Json::parse(R"({
        "name": "Crate", "tag": "Box", "position": [2, 3, 0],
        "behaviours": [{"type": "CopiedKeeper", "part": "Lid", "elsewhere": "/Beacon"}],
        "children": [{"name": "Lid", "position": [0, 1, 0], "active": false}]})"));
    rt::Entity& original = *rt::instantiate(world, *tmpl).root;
    original.get<Keeper>()->speed = 7;  // changed since it was laid: the copy takes it as it is now

    // Passing false leaves the copy inactive, which holds back awake until setActive(true) below.
    rt::Entity* copy = rt::copyEntity(original, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->tag(), "Box");
    EXPECT_EQ(copy->parent(), original.parent());
    EXPECT_EQ(copy->position(), original.position());
    Keeper* kept = copy->get<Keeper>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->awakened, 0) << "a hidden copy runs nothing";
    EXPECT_EQ(kept->speed, 7);
    EXPECT_EQ(kept->part.get(), copy->findChild("Lid")) << "its own part, not the original's";
    EXPECT_FALSE(copy->findChild("Lid")->activeSelf());
    // A reference out of the tree keeps its target, while the one to "Lid" was redirected to the
    // copy's own child.
    EXPECT_EQ(kept->elsewhere.get(), &beacon);

    copy->setActive(true);
    EXPECT_EQ(kept->awakened, 1);
}

}  // namespace
