/*
 * Checks how upgrade records are read from JSON into a behaviour's fields, and how session state
 * and saved progress are put together into a trace row. The loading tests pass through load(),
 * which wraps the given members in a one-behaviour template and instantiates it, so errors come
 * back in the result.
 */
#include <vector>

#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "session/GameManager.h"
#include "session/SessionTrace.h"
#include "session/UpgradeStep.h"
#include "session/UpgradeValue.h"
#include "tests/session/ProgressFixture.h"

namespace {

/// Carries the upgrade records as a shop item and a gun do.
class Upgrades final : public rt::Behaviour {
public:
    std::vector<UpgradeValue> values;
    std::vector<UpgradeStep> steps;
};

class SessionData : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Must happen before load(), which refers to the class by this name. The field names are
        // the JSON keys accepted.
        rt::TypeRegistry::global().add<Upgrades>("Upgrades").field("values", &Upgrades::values).field("steps", &Upgrades::steps);
    }
    // Taken by value so that the type can be added to the caller's members. The template is kept
    // in tmpl_ and so stays alive after the call.
    rt::InstantiateResult load(rt::Json upgrades) {
        upgrades["type"] = "Upgrades";
        tmpl_ = rt::Template::fromJson("Shop", {{"name", "Shop"}, {"behaviours", {upgrades}}});
        return rt::instantiate(world, *tmpl_);
    }
    rt::World world;
    std::shared_ptr<const rt::Template> tmpl_;
};

TEST_F(SessionData, UpgradeRecordsReadFromDataWithDefaultsForMissingMembers) {
    // The second value has no power and must read as 1.
    const auto r = load({{"values", {{{"price", 200}, {"power", 2.5}}, {{"price", 300}}}},
                         {"steps", {{{"price", 50}, {"damage", 15}}}}});
    ASSERT_TRUE(r) << r.error;
    const auto* u = r.root->get<Upgrades>();
    EXPECT_EQ(u->values, (std::vector<UpgradeValue>{{200, 2.5f}, {300, 1}}));
    EXPECT_EQ(u->steps, (std::vector<UpgradeStep>{{50, 15}}));
}

TEST_F(SessionData, UpgradeRecordsRejectUnknownMembersAndWrongTypes) {
    // Pairs bad data with a fragment of the expected error: a misspelt key, text where a number
    // belongs, reported with its index and member, and a bare number in place of a record.
    for (const auto& [bad, expected] : std::vector<std::pair<rt::Json, std::string>>{
             {{{"values", {{{"prize", 200}}}}}, "unknown member \"prize\""},
             {{{"steps", {{{"damage", "lots"}}}}}, "[0].damage"},
             {{{"values", {7}}}, "expected an object"}}) {
        const auto r = load(bad);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(expected), std::string::npos) << r.error;
    }
}

TEST_F(SessionData, TraceShowsTheStateAndTheSavedProgress) {
    EXPECT_TRUE(sessionTraceFields(world)["state"].is_null());
    auto& session = world.create("GameManager").add<GameManager>();
    session.State = GameState::Waiting;
    GlobalValue::SavedCoins(120);
    GlobalValue::Attempt(2);
    const auto row = sessionTraceFields(world);
    // The comparison is on text, so the order of the keys matters too. Lives, darts, levelHighest
    // and worldReached were not set and show their read defaults; Attempt appears as "deaths".
    EXPECT_EQ(row.dump(), R"({"state":"Waiting","coins":120,"lives":6,"darts":3,"levelHighest":1,"worldReached":1,"deaths":2})");
}

}  // namespace
