// Level Map 9 as shipped: a continue after the ground gave way finds it as the level laid it.
#include <gtest/gtest.h>

#include <string>

#include "level/collapse/Bridge.h"
#include "level/collapse/DestroyPlatform.h"
#include "level/collapse/SimpleGravityObject.h"
#include "level/collapse/StandFallingSpikedObject.h"
#include "runtime/core/Entity.h"
#include "tests/level/collapse/CollapseFixture.h"

namespace {

// Loads the whole shipped map, sets off a crate, a plank, a ledge and a spiked block by direct
// calls, pays a continue and compares the result with the places noted at the start. Objects are
// looked up by name for every use, because a respawn may put a new object in place of a guarded
// one. For the same reason only positions, not references, are kept from before.
class Level9 : public CollapseFixture {
protected:
    void SetUp() override {
        CollapseFixture::SetUp();
        place("LevelMap/Final Level/Level Map 9", {0, 0});
        hero({35, 7});
        session->currentCheckpoint = {35, 7};
        frames(2);
    }
    /// The live T on the entity of that name (a guarded object's hidden copy is not live).
    template <class T> T& named(const std::string& name) {
        // The search runs over live components of type T, so a namesake without one is passed
        // over. Finding none throws, which fails the test with the missing name.
        for (T* t : live<T>())
            if (t->entity().name() == name) return *t;
        throw std::runtime_error("no live " + name);
    }
};

TEST_F(Level9, AContinueBringsBackTheCrateThePlanksTheLedgesAndTheBlocks) {
    const rt::Vec2 crateAt = at(named<SimpleGravityObject>("Crate").entity());
    const rt::Vec2 plankAt = at(named<Bridge>("Pit Plank 3").entity());
    const rt::Vec2 blockAt = at(named<StandFallingSpikedObject>("Spiked Block 2").entity());

    // The shooter stays where it is created, and the crate flies away from it, which here means
    // towards greater x.
    named<SimpleGravityObject>("Crate").TakeDamage(10, {0, 0}, &world.create("Shooter"), {});
    named<Bridge>("Pit Plank 3").StandOnEvent(nullptr);
    named<DestroyPlatform>("Ledge 2").StandOnEvent(nullptr);
    named<StandFallingSpikedObject>("Spiked Block 2").Work();
    seconds(2);
    ASSERT_GT(at(named<SimpleGravityObject>("Crate").entity()).x, crateAt.x + 0.5f) << "knocked along";
    ASSERT_FALSE(solid(named<Bridge>("Pit Plank 3").entity()));
    ASSERT_FALSE(solid(named<DestroyPlatform>("Ledge 2").entity()));
    ASSERT_FALSE(solid(named<StandFallingSpikedObject>("Spiked Block 2").entity()));

    respawn();
    EXPECT_NEAR(at(named<SimpleGravityObject>("Crate").entity()).x, crateAt.x, 1e-3f);
    EXPECT_EQ(at(named<Bridge>("Pit Plank 3").entity()), plankAt);
    EXPECT_TRUE(solid(named<Bridge>("Pit Plank 3").entity()));
    EXPECT_TRUE(solid(named<DestroyPlatform>("Ledge 2").entity()));
    EXPECT_EQ(at(named<StandFallingSpikedObject>("Spiked Block 2").entity()), blockAt);
    EXPECT_TRUE(solid(named<StandFallingSpikedObject>("Spiked Block 2").entity()));
    EXPECT_EQ(live<Bridge>().size(), 12u) << "each plank once: the copies that stand in wait stay hidden";
}

}  // namespace
