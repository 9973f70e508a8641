// What enemies and breakables leave behind, spawners and ambushes: the shipped pickups, enemies and
// nest in a small level scene.
#include <algorithm>
#include <string>
#include <vector>

#include "enemies/waves/AutoSpawn.h"
#include "enemies/waves/MonsterTriggerHelper.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/EnemySpawnItem.h"
#include "world/ItemType.h"

namespace {

class SpawnersTest : public EnemyFixture {
protected:
    rt::Entity& build(const rt::Json& json) {
        templates.push_back(rt::Template::fromJson("spawner test " + std::to_string(templates.size()), json));
        const rt::InstantiateResult r = rt::instantiate(world, *templates.back());
        EXPECT_TRUE(r) << r.error;
        return there(r.root);
    }
    int entities() const {
        int n = 0;
        world.forEachEntity([&n](const rt::Entity&) { ++n; });
        return n;
    }
    /// The live entities named `name` (instances of the template of that name).
    std::vector<rt::Entity*> live(const std::string& name) const {
        std::vector<rt::Entity*> found;
        world.forEachEntity([&](rt::Entity& e) {
            if (e.name() == name && e.activeInHierarchy() && !e.destroyed()) found.push_back(&e);
        });
        return found;
    }

    std::vector<std::shared_ptr<const rt::Template>> templates;
};

TEST_F(SpawnersTest, ADefaultDropThrowsAChanceItemHalfTheTimeAndAForcedOneAlwaysFromItsOwnCopies) {
    constexpr int kOwners = 60;
    std::vector<EnemySpawnItem*> owners;
    for (int i = 0; i < kOwners; ++i) {
        rt::Entity& owner = build({{"name", "Owner"}, {"position", {i * 0.5f, 3, 0}},
                                   {"behaviours", {{{"type", "EnemySpawnItem"}, {"randomChanceItem", {"Level/Heart"}},
                                                    {"forceSpawnRandomItem", {"Level/Coin"}}}}}});
        owners.push_back(&component<EnemySpawnItem>(&owner));
    }
    frames(1);
    const int before = entities();
    for (EnemySpawnItem* owner : owners) owner->SpawnItem();
    EXPECT_EQ(entities(), before) << "every item was made with its owner";

    const std::vector<rt::Entity*> hearts = live("Heart");
    const std::vector<rt::Entity*> coins = live("Coin");
    EXPECT_EQ(coins.size(), static_cast<size_t>(kOwners));
    EXPECT_GT(hearts.size(), kOwners / 4u);
    EXPECT_LT(hearts.size(), kOwners * 3u / 4u);
    for (const rt::Entity* item : coins) {
        EXPECT_FLOAT_EQ(item->position().y, 4) << "one unit above its owner";
        EXPECT_NEAR(std::fmod(item->position().x, 0.5f), 0, 1e-4f);
        const ItemType& thrown = component<ItemType>(item);
        EXPECT_TRUE(thrown.gravity);
        EXPECT_EQ(thrown.forceSpawn, rt::Vec2(0, 3)) << "pushed straight up at 3";
    }
}

// The enemies that do not die through the enemy core drop their items too.
TEST_F(SpawnersTest, EveryKindOfEnemyDeathDropsItsItems) {
    for (const char* shipped : {"Enemies/Grunt", "Enemies/Archer", "Enemies/Crawler"}) {
        SCOPED_TRACE(shipped);
        rt::Entity& placed = place(shipped, {0, 0});
        EnemySpawnItem& drop = placed.add<EnemySpawnItem>();
        drop.forceSpawnObj = {rt::Template::find("Level/Coin")};
        const rt::EntityRef enemy = placed.ref();  // a handle: the dead enemy goes away
        frames(2);
        for (int hit = 0; hit < 10 && enemy && !enemy->destroyed(); ++hit) {
            if (auto* target = enemy->get<ICanTakeDamage>()) target->TakeDamage(1000, {}, nullptr, {});
            seconds(0.5f);
        }
        seconds(2);
        EXPECT_EQ(live("Coin").size(), 1u);
        for (rt::Entity* coin : live("Coin")) world.destroy(*coin);
        frames(1);
    }
}

struct SpawnCount {
    int maxItemsSpawned;
    size_t spawned;
};

class AutoSpawnCountTest : public SpawnersTest, public ::testing::WithParamInterface<SpawnCount> {};

TEST_P(AutoSpawnCountTest, SpawnsUpToItsCountAtRandomPausesFromCopiesMadeWithIt) {
    rt::Entity& nest = build({{"name", "Spawner"}, {"position", {3, 0, 0}},
                              {"behaviours", {{{"type", "AutoSpawn"}, {"SpawnObjects", {"Enemies/Minion"}},
                                               {"maxItemsSpawned", GetParam().maxItemsSpawned}, {"autoSpawn", true},
                                               {"TimeMin", 2}, {"TimeMax", 3}}}}});
    AutoSpawn& spawner = component<AutoSpawn>(&nest);
    frames(1);
    const uint64_t madeBefore = world.create("Made after the spawner").creationOrder();
    std::vector<int> spawnFrames;
    int counted = 0;
    for (int frame = 1; frame <= 30 * 60; ++frame) {
        frames(1);
        if (spawner.counter == counted) continue;
        counted = spawner.counter;
        spawnFrames.push_back(frame);
        const rt::Entity* minion = live("Minion").back();
        EXPECT_NEAR(minion->position().x, 3, 0.5f) << "made at the spawner";
        EXPECT_LT(minion->creationOrder(), madeBefore) << "a copy made with the spawner, not a new instance";
    }
    EXPECT_EQ(spawnFrames.size(), GetParam().spawned);
    EXPECT_EQ(live("Minion").size(), GetParam().spawned);
    int previous = 0;
    for (int frame : spawnFrames) {
        EXPECT_GE(frame - previous, 2 * 60 - 1);
        EXPECT_LE(frame - previous, 3 * 60 + 1);
        previous = frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, AutoSpawnCountTest,
                         ::testing::Values(SpawnCount{0, 1}, SpawnCount{1, 1}, SpawnCount{3, 3}),
                         [](const auto& row) { return "Max" + std::to_string(row.param.maxItemsSpawned); });

TEST_F(SpawnersTest, ASpawnerStoppedByTheSessionGoesOnOnlyWhenPlayedAgainAndOnceHoweverOften) {
    rt::Entity& nest = build({{"name", "Spawner"},
                              {"behaviours", {{{"type", "AutoSpawn"}, {"SpawnObjects", {"Enemies/Minion"}},
                                               {"maxItemsSpawned", 5}, {"TimeMin", 1}, {"TimeMax", 1}}}}});
    AutoSpawn& spawner = component<AutoSpawn>(&nest);
    seconds(3);
    EXPECT_EQ(spawner.counter, 0) << "without autoSpawn it waits for Play";
    spawner.Play();
    session->State = GameState::Waiting;
    seconds(3);
    EXPECT_EQ(spawner.counter, 1) << "a spawn outside play ends the run";
    session->State = GameState::Playing;
    seconds(2);
    EXPECT_EQ(spawner.counter, 1);
    nest.sendMessage("Play");
    nest.sendMessage("Play");
    seconds(1.05f);
    EXPECT_EQ(spawner.counter, 2) << "one run in flight";
    seconds(1);
    EXPECT_EQ(spawner.counter, 3);
}

TEST_F(SpawnersTest, AnAmbushHidesItsMonstersAndHoldsItsBodiesUntilTheCharacterEntersThenDropsThemInTurn) {
    Player& p = character({0, 0});
    rt::Entity& ambush = build(
        {{"name", "Ambush"},
         {"position", {10, 0, 0}},
         {"layer", "Trigger"},
         {"behaviours", {{{"type", "BoxCollider2D"}, {"size", {1, 2}}, {"isTrigger", true}},
                         {{"type", "MonsterTriggerHelper"}, {"Monsters", {"Monster"}}, {"rigidbodyObjs", {"Rock 1", "Rock 2"}},
                          {"delayActiveRigidbody", 0.5f}}}},
         {"children",
          {{{"name", "Monster"}, {"template", "Enemies/Grunt"}, {"position", {4, 0, 0}}},
           {{"name", "Rock 1"}, {"position", {2, 5, 0}}, {"behaviours", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}}}}},
           {{"name", "Rock 2"}, {"position", {3, 5, 0}}, {"behaviours", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}}}}}}}});
    MonsterTriggerHelper& helper = component<MonsterTriggerHelper>(&ambush);
    rt::Entity& monster = there(ambush.findChild("Monster"));
    rt::Entity& rock1 = there(ambush.findChild("Rock 1"));
    rt::Entity& rock2 = there(ambush.findChild("Rock 2"));
    seconds(1);
    EXPECT_FALSE(monster.activeSelf());
    EXPECT_FLOAT_EQ(rock1.position().y, 5) << "held where it hangs";
    EXPECT_FLOAT_EQ(rock2.position().y, 5);

    helper.onTriggerEnter(component<rt::Collider>(&p.entity()));
    EXPECT_TRUE(monster.activeSelf());
    seconds(0.3f);
    EXPECT_LT(rock1.position().y, 5) << "the first drops at once";
    EXPECT_FLOAT_EQ(rock2.position().y, 5) << "the second waits its turn";
    seconds(0.5f);
    EXPECT_LT(rock2.position().y, 5);
    helper.onTriggerEnter(component<rt::Collider>(&p.entity()));
    EXPECT_TRUE(helper.isWorked);
}

TEST_F(SpawnersTest, TheShippedNestSendsItsMinionsUntilAShotBreaksItAndItDropsCoins) {
    rt::Entity& placed = place("Enemies/Nest", {6, 0});
    const rt::EntityRef nest = placed.ref();
    seconds(25);
    EXPECT_EQ(live("Minion").size(), 4u) << "four, then it rests";
    for (rt::Entity* minion : live("Minion")) world.destroy(*minion);
    ICanTakeDamage* target = nest->get<ICanTakeDamage>();
    ASSERT_NE(target, nullptr) << "a nest can be shot";
    target->TakeDamage(10, {}, nullptr, {});
    frames(1);
    EXPECT_FALSE(nest) << "broken";
    EXPECT_FALSE(live("Coin").empty());
}

}  // namespace
