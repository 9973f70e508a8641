/*
 * Plays a level from a temp copy of its map, edits that copy and has the running world take over
 * the change. The fixture keeps the map as JSON: a test changes it, saves it, hands the path to
 * reload, then steps the world and compares positions and session state. The calls to reload are
 * made by hand, so no test of the level waits for a file to be noticed. The watcher that notices
 * saves is tested by itself at the end, with real files and real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "leveltools/FileWatcher.h"
#include "leveltools/LiveReload.h"
#include "player/Player.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "tests/level-data/GameData.h"
#include "tests/support/TempFolder.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTile = 32;  // Level 1's tiles are 32 px, one world unit each
constexpr int kGroundTile = 10;  // the ground's middle, solid

// Level 1 played from a designer's copy of its map, which the test edits and saves as Tiled would.
class LiveReloadTest : public ::testing::Test {
protected:
    // Runs once for each suite, so a process that runs both this fixture's tests and those of the
    // one derived from it loads the game data twice.
    static void SetUpTestSuite() { loadGameData(); }

    void SetUp() override {
        rt::PrefsStore::close();
        map = Json::parse(std::ifstream(rt::Assets::path("templates/LevelMap/Final Level/" + mapName() + ".tmj")));
        // The copy lies in another folder than the shipped map, so a tileset path relative to the
        // map would lead nowhere.
        map["tilesets"][0]["source"] = rt::Assets::path("tiles/tileset.tsj");
        // A route of two waypoints, as a moving thing's path is drawn.
        objects().push_back({{"id", 90}, {"name", "Route"}, {"x", 320}, {"y", 320}, {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}}}});
        save();
        world.addSystem(std::make_unique<rt::Input>());
        auto& physics = world.addSystem(std::make_unique<rt::Physics>());
        std::string error;
        ASSERT_TRUE(physics.loadLayerMatrix(rt::Assets::path("layers.json"), error)) << error;
        world.addSystem(rt::Audio::create(true));
        auto& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
        ASSERT_TRUE(scenes.loadList(&error)) << error;
        // Must come after the save and before the scene loads, or the level would not be built
        // from the edited copy.
        LevelManager::setMapFileOverride(file.string());
        ASSERT_EQ(scenes.loadSceneNow(world, "Level 1"), "");
        seconds(2.1f);
        ASSERT_EQ(GameManager::Instance->State, GameState::Playing);
        // Owned by the world. The tests go on using this pointer after a reload, so a reload must
        // leave the character's entity alive and not build a new one.
        hero = &world.findObjectOfType<Player>()->entity();
        reload = std::make_unique<leveltools::LiveReload>(file.string());
    }
    // Both calls are static, and what they set outlives the fixture's world. This runs even when
    // an ASSERT in SetUp failed, so it must not rely on `hero` or `reload`.
    void TearDown() override {
        LevelManager::setMapFileOverride("");
        rt::PrefsStore::close();
    }

    virtual std::string mapName() const { return "Level Map 1"; }
    // A reference into `map`, so edits reach the next save. Adding an object may move the others,
    // which ends references got earlier from object().
    Json& objects() {
        for (Json& layer : map["layers"])
            if (layer["type"] == "objectgroup") return layer["objects"];
        throw std::runtime_error("no object layer");
    }
    Json& object(const std::string& name) {
        for (Json& layer : map["layers"])
            if (layer.contains("objects"))
                for (Json& o : layer["objects"])
                    if (o["name"] == name) return o;
        throw std::runtime_error("no object " + name);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // reload reads it.
    void save() { std::ofstream(file, std::ios::trunc) << map.dump(); }
    // Rounds to the nearest frame, since the division may land just under a whole number: 0.2 s is
    // 12 frames and must not be cut to 11.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) world.step(kFrame);
    }
    // Takes "Name" or "Name/Child", split at the first slash. A missing entity fails the test but
    // returns the origin, so the test carries on.
    rt::Vec2 at(const std::string& path) const {
        const rt::Entity* e = world.findByName(path.substr(0, path.find('/')));
        if (e && path.find('/') != std::string::npos) e = e->findChild(path.substr(path.find('/') + 1));
        EXPECT_NE(e, nullptr) << path;
        return e ? e->position().xy() : rt::Vec2{};
    }

    // The order matters: `file` is built from `folder`, and `reload`, declared last, is destroyed
    // before the world.
    TempFolder folder;
    fs::path file = folder / "My Level.tmj";
    Json map;
    rt::World world;
    rt::Entity* hero = nullptr;
    std::unique_ptr<leveltools::LiveReload> reload;
};

TEST_F(LiveReloadTest, ASaveMovesObjectsAndWaypointsInPlaceWithoutRestartingTheLevel) {
    const rt::Vec2 heroBefore = hero->position().xy();
    const long long frameBefore = world.time().frameCount;
    const rt::Vec2 coinBefore = at("Coin 1");
    object("Coin 1")["x"] = object("Coin 1")["x"].get<double>() + 3 * kTile;
    object("Route")["polyline"][1]["y"] = -96;  // the second waypoint three tiles up
    save();

    ASSERT_EQ(reload->reload({file.string()}), "");
    world.step(kFrame);
    EXPECT_FLOAT_EQ(at("Coin 1").x, coinBefore.x + 3);
    EXPECT_FLOAT_EQ(at("Route/Point 1").y - at("Route/Point 0").y, 3);
    std::vector<rt::Entity*> coins;
    world.findAllByTag("Coin", coins);
    EXPECT_EQ(std::count_if(coins.begin(), coins.end(), [](rt::Entity* c) { return c->name() == "Coin 1"; }), 1)
        << "the old map is gone";
    // Still the same run: the session plays on and the character stands where it stood.
    EXPECT_EQ(GameManager::Instance->State, GameState::Playing);
    // Just the one step above was counted, so the reload neither restarted the clock nor ran
    // frames of its own.
    EXPECT_EQ(world.time().frameCount, frameBefore + 1);
    EXPECT_NEAR(hero->position().x, heroBefore.x, 0.05f);
    EXPECT_NEAR(hero->position().y, heroBefore.y, 0.05f);
}

TEST_F(LiveReloadTest, ACharacterThatWouldStandInsideNewGroundGoesToTheNearestCheckpoint) {
    seconds(0.5f);  // settled on the floor
    const rt::Vec2 hero0 = hero->position().xy();
    const int height = map["height"].get<int>(), width = map["width"].get<int>();
    // Map rows count down from the top while the world's y goes up, hence the subtraction. The
    // added half keeps a height just under a whole number in the upper row: with 20 rows, 2.98
    // gives floor(3.48) = 3 and row 16.
    const int column = static_cast<int>(std::floor(hero0.x)), row = height - 1 - static_cast<int>(std::floor(hero0.y + 0.5f));
    Json& ground = map["layers"][1]["data"];
    // A block of three by three tiles around the character, stored row by row. It must stand at
    // least one tile from the map's edge, or the indices would run into other rows.
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c) ground[r * width + c] = kGroundTile;
    save();

    ASSERT_EQ(reload->reload({file.string()}), "");
    // No step has run since the reload, so the reload itself must have moved the character.
    const rt::Vec2 checkpoint = at("Checkpoint");  // the nearest of the two
    EXPECT_FLOAT_EQ(hero->position().x, checkpoint.x);
    EXPECT_FLOAT_EQ(hero->position().y, checkpoint.y);
}

TEST_F(LiveReloadTest, ABrokenSaveKeepsTheLastGoodLevelRunningUntilAGoodOne) {
    const rt::Vec2 coinBefore = at("Coin 1");
    const std::string whole = map.dump();
    const std::string broken[] = {whole.substr(0, whole.size() / 2),  // cut short mid-save
                                  [&] {
                                      // Works on a copy, so `map` stays good for the save at the
                                      // end.
                                      Json stray = map;  // a property the template does not have
                                      stray["layers"][3]["objects"][0]["properties"] = {{{"name", "Enemy.health"}, {"type", "int"}, {"value", 1}}};
                                      return stray.dump();
                                  }()};
    for (const std::string& text : broken) {
        std::ofstream(file, std::ios::trunc) << text;
        const std::string error = reload->reload({file.string()});
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(reload->error(), error);
        seconds(0.2f);
        EXPECT_EQ(GameManager::Instance->State, GameState::Playing);
        // Compared exactly: a refused save must not shift the coin at all.
        EXPECT_EQ(at("Coin 1").x, coinBefore.x);
    }
    object("Coin 1")["x"] = object("Coin 1")["x"].get<double>() + kTile;
    save();
    EXPECT_EQ(reload->reload({file.string()}), "");
    EXPECT_EQ(reload->error(), "");
    world.step(kFrame);
    EXPECT_FLOAT_EQ(at("Coin 1").x, coinBefore.x + 1);
}

TEST_F(LiveReloadTest, WatchesTheMapItsTilesetAndTheTemplatesItPlaces) {
    // The map names just the tileset; the image is reached through the tileset, and the coin's
    // template through the objects' types. Paths are compared as normalised text.
    const std::vector<std::string> files = reload->usedFiles();
    for (const std::string& wanted : {file.string(), rt::Assets::path("tiles/tileset.tsj"), rt::Assets::path("tiles/tileset.png"),
                                      rt::Assets::path("templates/Level/Coin.json")})
        EXPECT_NE(std::find(files.begin(), files.end(), fs::path(wanted).lexically_normal().string()), files.end()) << wanted;
}

// The level with the moving platforms: a platform drawn a new path rides it at once.
class PlatformReloadTest : public LiveReloadTest {
protected:
    // SetUp calls this, so the same "Level 1" scene is started with another map in it.
    std::string mapName() const override { return "Level Map 6"; }
};

TEST_F(PlatformReloadTest, APlatformWhoseWaypointsChangeRidesTheNewPathWithoutARestart) {
    const Json& placed = object("Water Crossing");
    // Pixels from the top left become world units from the bottom left: on a map 20 tiles high, a
    // y of 320 px is 20 - 10 = 10.
    const rt::Vec2 start{placed["x"].get<float>() / kTile, map["height"].get<float>() - placed["y"].get<float>() / kTile};
    // Lets the platform get well away from its start first, so that staying on the new path's x
    // below proves it was put there by the reload.
    seconds(3);
    EXPECT_GT(at("Water Crossing").x, start.x + 0.5f) << "the shipped path runs sideways";
    object("Water Crossing")["polyline"][1] = {{"x", 0}, {"y", -96}};  // three tiles straight up instead
    save();

    ASSERT_EQ(reload->reload({file.string()}), "");
    float highest = -1e9f, widest = 0;
    // Five seconds, which must be enough for the platform to climb the three units at least once.
    for (int frame = 0; frame < 300; ++frame) {
        world.step(kFrame);
        highest = std::max(highest, at("Water Crossing").y);
        widest = std::max(widest, std::fabs(at("Water Crossing").x - start.x));
    }
    EXPECT_NEAR(highest, start.y + 3, 0.1f);
    // Measured from the first frame on, so a platform gliding back from its old place would fail.
    EXPECT_LT(widest, 0.1f);
    EXPECT_EQ(GameManager::Instance->State, GameState::Playing);
}

// A save, in however many writes, is one change; nothing else is.
TEST(FileWatcher, ReportsASavedFileOnceItHasSettled) {
    TempFolder folder;
    const fs::path file = folder.write("map.tmj", "{}");
    const fs::path other = folder.write("other.tmj", "{}");
    // A wide look, so that a loaded machine still writes both parts of the save within one.
    leveltools::FileWatcher watcher({file.string(), other.string()}, std::chrono::milliseconds(100));
    // Three looks long: files that were there when the watcher was made are no change.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(watcher.takeChanges().empty());

    std::ofstream(file, std::ios::trunc) << "{\"a\":";
    // The first write alone leaves broken JSON, which is why a file must settle before it is
    // reported.
    std::ofstream(file, std::ios::app) << "1}";
    std::vector<std::string> changed;
    // Asks every 10 ms for up to about 3 s and stops at the first report, which must then name the
    // saved file alone.
    for (int i = 0; i < 300 && changed.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        changed = watcher.takeChanges();
    }
    EXPECT_EQ(changed, std::vector<std::string>{file.string()});
    // Time for three more looks, in which a second report of the same save would show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(watcher.takeChanges().empty());
}

}  // namespace
