// Enemy waves with the shipped enemies in a small level scene: sleeping enemies, the trigger with its
// camera glide, the groups' order, the key at the end and the set-up errors.
#include <algorithm>
#include <string>
#include <vector>

#include "enemies/SmartEnemyGrounded.h"
#include "enemies/waves/GroupEnemySystem.h"
#include "enemies/waves/GroupEnemySystemUI.h"
#include "player/camera/CameraFollow.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

// Counts the messages a woken enemy receives, and stands for one of its behaviours.
class MessageCounter final : public rt::Behaviour {
public:
    int plays = 0;
    int iplays = 0;
    void Play() { ++plays; }
    void IPlay() { ++iplays; }
};

const bool registered = [] {
    rt::TypeRegistry::global().add<MessageCounter>("WaveTestMessageCounter")
        .operation("Play", &MessageCounter::Play)
        .operation("IPlay", &MessageCounter::IPlay);
    return true;
}();

// A wave at x = 10 on the ground: its trigger there, the camera's point of interest at (18, 7.5).
rt::Json waveJson(const rt::Json& wave, const std::vector<rt::Json>& enemies) {
    rt::Json children = enemies;
    children.push_back({{"name", "Look"}, {"position", {8, 7.5, 0}}});
    rt::Json system = wave;
    system["type"] = "GroupEnemySystem";
    if (!system.contains("targetCameraLook")) system["targetCameraLook"] = "Look";
    return {{"name", "Wave"},
            {"position", {10, 0, 0}},
            {"layer", "Trigger"},
            {"behaviours", {{{"type", "BoxCollider2D"}, {"offset", {0, 1}}, {"size", {1, 2}}, {"isTrigger", true}},
                            system}},
            {"children", children}};
}

rt::Json group(std::vector<std::string> names) { return {{"miniGroup", names}}; }

rt::Json sleeper(const char* name, rt::Vec2 at) {
    return {{"name", name}, {"template", "Enemies/Grunt"}, {"position", {at.x, at.y, 0}}, {"rotation", {0, 180, 0}}};
}

class GroupEnemySystemTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        camera = &component<CameraFollow>(&placeTemplate(rt::Json{{"template", "Level/LevelCamera"}}));
        ui = &component<GroupEnemySystemUI>(&placeTemplate(rt::Json{{"template", "Menus/WaveMessages"}}));
    }

    rt::Entity& placeTemplate(const rt::Json& json) {
        templates.push_back(rt::Template::fromJson("wave test " + std::to_string(templates.size()), json));
        const rt::InstantiateResult r = rt::instantiate(world, *templates.back());
        EXPECT_TRUE(r) << r.error;
        return there(r.root);
    }
    GroupEnemySystem& wave(const rt::Json& settings, const std::vector<rt::Json>& enemies) {
        waveEntity = &placeTemplate(waveJson(settings, enemies));
        return component<GroupEnemySystem>(waveEntity);
    }
    rt::Entity& enemy(const char* name) const { return there(waveEntity->findChild(name)); }
    bool awake(const char* name) const { return component<SmartEnemyGrounded>(&enemy(name)).enabled(); }

    /// The character walks into the wave's trigger.
    void enter(GroupEnemySystem& w, Player& p) { w.onTriggerEnter(component<rt::Collider>(&p.entity())); }
    /// Frames until the camera is back and the character free, at most two seconds.
    void glide(GroupEnemySystem& w) {
        for (int i = 0; i < 120 && w.isCameraLooking; ++i) frames(1);
        frames(1);
    }

    CameraFollow* camera = nullptr;
    GroupEnemySystemUI* ui = nullptr;
    rt::Entity* waveEntity = nullptr;
    std::vector<std::shared_ptr<const rt::Template>> templates;
};

TEST_F(GroupEnemySystemTest, SleepingEnemiesNeitherMoveFallNorAttackUntilTheCharacterEntersTheTrigger) {
    Player& p = character({6.4f, 0});
    GroupEnemySystem& w = wave({{"showEnemyType", "ShowAll"}, {"EnemyGroup", rt::Json::array({group({"Next To Hero", "In The Air"})})}},
                               {sleeper("Next To Hero", {-3, 0}), sleeper("In The Air", {-1, 2})});
    frames(1);
    const rt::Vec3 near = enemy("Next To Hero").position();
    frames(180);
    EXPECT_EQ(enemy("Next To Hero").position().x, near.x);
    EXPECT_FLOAT_EQ(enemy("In The Air").position().y, 2.0f) << "held in the air";
    EXPECT_EQ(p.Health, p.maxHealth) << "a sleeping enemy never strikes";
    EXPECT_TRUE(enemy("Next To Hero").get<rt::SpriteRenderer>()->enabled()) << "it is seen asleep";

    input->inject(rt::InputEvent::key(SDL_SCANCODE_RIGHT, true));  // walking on when the wave holds it
    frames(1);
    enter(w, p);
    EXPECT_FALSE(p.isPlaying) << "held while the camera looks";
    const float heldAt = p.entity().position().x;
    EXPECT_FALSE(awake("Next To Hero"));
    float farthest = camera->entity().position().x;
    const float start = farthest;
    int legFrames = 0;
    while (w.isCameraLooking && legFrames < 120) {
        frames(1);
        ++legFrames;
        farthest = std::max(farthest, camera->entity().position().x);
        if (!w.isCameraLooking) break;
        EXPECT_FALSE(p.isPlaying);
        EXPECT_EQ(p.entity().position().x, heldAt) << "it stands, key held or not";
    }
    EXPECT_NEAR(farthest, 18, 0.1f) << "out to the point of interest";
    EXPECT_NEAR(camera->entity().position().x, start, 0.1f) << "and back";
    EXPECT_NEAR(legFrames, 24, 2) << "0.2 s each way at the default speed";
    frames(1);
    EXPECT_TRUE(p.isPlaying);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(awake("Next To Hero"));
    EXPECT_TRUE(awake("In The Air"));
    seconds(2);
    EXPECT_LT(enemy("In The Air").position().y, 1.0f) << "awake, it falls";
    EXPECT_LT(p.Health, p.maxHealth) << "awake, it strikes";
}

TEST_F(GroupEnemySystemTest, AWaveWhoseLastTwoEnemiesGoInOneFrameGivesTheKeyOnceAndSaysClean) {
    Player& p = character({0, 0});
    GroupEnemySystem& w = wave({{"showEnemyType", "ShowAll"}, {"EnemyGroup", rt::Json::array({group({"A", "B"})})},
                                {"soundGetKey", "sounds/key"}, {"soundClean", "sounds/wave_clean"}},
                               {sleeper("A", {3, 0}), sleeper("B", {5, 0})});
    frames(2);
    enter(w, p);
    glide(w);
    world.destroy(enemy("A"));
    world.destroy(enemy("B"));
    frames(3);
    EXPECT_TRUE(session->isHasKey());
    EXPECT_TRUE(w.isFinishUse);
    EXPECT_EQ(played("sounds/key"), 1);
    EXPECT_EQ(played("sounds/wave_clean"), 1);
    EXPECT_TRUE(there(ui->clean.get()).activeSelf());
    seconds(2.1f);
    EXPECT_FALSE(there(ui->clean.get()).activeSelf()) << "the clean message goes after 2 s";

    enter(w, p);  // a wave never re-arms
    EXPECT_FALSE(w.isCameraLooking);
    EXPECT_TRUE(p.isPlaying);
}

TEST_F(GroupEnemySystemTest, GroupsComeInTheirOrderEachWaitingForTheOneBeforeToBeGone) {
    Player& p = character({0, 0});
    GroupEnemySystem& w = wave({{"showEnemyType", "OneByOne"}, {"showOrderGroup", {2, 1}}, {"soundGetKey", "sounds/key"},
                                {"EnemyGroup", rt::Json::array({group({"Second"}), group({"First 1", "First 2"})})}},
                               {sleeper("Second", {6, 0}), sleeper("First 1", {3, 0}), sleeper("First 2", {4, 0})});
    frames(2);
    EXPECT_FALSE(enemy("Second").activeSelf()) << "a later group is hidden";
    EXPECT_TRUE(enemy("First 1").activeSelf()) << "the first to come shows, asleep";
    EXPECT_FALSE(awake("First 1"));

    enter(w, p);
    glide(w);
    seconds(1);
    EXPECT_TRUE(awake("First 1"));
    EXPECT_TRUE(awake("First 2"));
    EXPECT_FALSE(enemy("Second").activeSelf());
    world.destroy(enemy("First 1"));
    seconds(1);
    EXPECT_FALSE(enemy("Second").activeSelf()) << "one of the group is left";
    world.destroy(enemy("First 2"));
    seconds(1);
    EXPECT_TRUE(enemy("Second").activeSelf());
    EXPECT_TRUE(awake("Second"));
    EXPECT_FALSE(session->isHasKey());
    world.destroy(enemy("Second"));
    seconds(0.5f);
    EXPECT_TRUE(session->isHasKey());
    EXPECT_EQ(played("sounds/key"), 1);
}

TEST_F(GroupEnemySystemTest, AnEnemysBehavioursWakeOneFrameApartEachTellingItPlayAndIPlay) {
    Player& p = character({0, 0});
    const rt::Json probe = {{"name", "Probe"},
                            {"position", {4, 0, 0}},
                            {"behaviours", {{{"type", "WaveTestMessageCounter"}}, {{"type", "WaveTestMessageCounter"}},
                                            {{"type", "WaveTestMessageCounter"}}}}};
    GroupEnemySystem& w = wave({{"showEnemyType", "OneByOne"}, {"showOrderGroup", {1}}, {"sendMessage", true},
                                {"EnemyGroup", rt::Json::array({group({"Probe"})})}},
                               {probe});
    frames(2);
    std::vector<MessageCounter*> parts;
    enemy("Probe").getAll(parts);
    ASSERT_EQ(parts.size(), 3u);
    enter(w, p);
    const auto enabled = [&parts] {
        return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](auto* b) { return b->enabled(); }));
    };
    while (w.isCameraLooking) frames(1);  // the first wakes in the frame the glide ends
    std::vector<int> enabledByFrame{enabled()};
    for (int i = 0; i < 3; ++i) {
        frames(1);
        enabledByFrame.push_back(enabled());
    }
    EXPECT_EQ(enabledByFrame, (std::vector<int>{1, 2, 3, 3}));
    for (const MessageCounter* part : parts) {
        EXPECT_EQ(part->plays, 3);
        EXPECT_EQ(part->iplays, 3);
    }
}

struct WrongOrder {
    const char* name;
    std::vector<int> order;
    bool firstGroupComes;  // the first entry is good: its group wakes before the error
};

class GroupEnemySystemOrderTest : public GroupEnemySystemTest, public ::testing::WithParamInterface<WrongOrder> {};

TEST_P(GroupEnemySystemOrderTest, AnOrderNamingNoGroupLogsOnceAndTheWaveStops) {
    Player& p = character({0, 0});
    GroupEnemySystem& w = wave({{"showEnemyType", "OneByOne"}, {"showOrderGroup", GetParam().order},
                                {"EnemyGroup", rt::Json::array({group({"One"}), group({"Two"})})}},
                               {sleeper("One", {3, 0}), sleeper("Two", {5, 0})});
    frames(2);
    rt::LogCapture log;
    enter(w, p);
    glide(w);
    if (GetParam().firstGroupComes) {
        seconds(0.5f);
        EXPECT_TRUE(awake("One"));
        world.destroy(enemy("One"));
    }
    seconds(1);
    int errors = 0;
    for (const rt::LogLine& line : log.lines())
        errors += line.message.find("WRONG SET ORDER, MUST LOWER THAN OR EQUAL ENEMY GROUP NUMBER") == 0;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(w.isFinishUse);
    EXPECT_FALSE(session->isHasKey());
    EXPECT_FALSE(enemy("Two").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Orders, GroupEnemySystemOrderTest,
                         ::testing::Values(WrongOrder{"AboveTheGroupCount", {3, 1}, false},
                                           WrongOrder{"Zero", {0}, false},
                                           WrongOrder{"MissingEntry", {1}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GroupEnemySystemTest, WithoutAPointOfInterestTheWaveStartsAtOnceAfterOneError) {
    Player& p = character({0, 0});
    rt::LogCapture log;
    GroupEnemySystem& w = wave({{"targetCameraLook", nullptr}, {"EnemyGroup", rt::Json::array({group({"A"})})}}, {sleeper("A", {3, 0})});
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "needs a targetCameraLook"));
    frames(2);
    enter(w, p);
    frames(1);
    EXPECT_TRUE(p.isPlaying) << "never held for good";
    EXPECT_TRUE(awake("A"));
}

}  // namespace
