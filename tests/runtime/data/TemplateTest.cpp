/*
 * Builds entities from JSON templates and scenes and checks the result, mostly through one
 * behaviour, Mover, whose registered fields cover many kinds of value. Files go into a temporary
 * folder that serves as the assets root, while make parses inline JSON, keeps the template and
 * instantiates it into the fixture's world. Failures come back as values: a result that tests
 * false and carries an error text, or a string that is empty on success. The type registry and
 * layer names are filled once for the suite, but the template cache is global too and is cleared
 * before each test.
 */
#include <gtest/gtest.h>

#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/TemplateCheck.h"
#include "runtime/data/TemplateRef.h"
#include "tests/support/TempFolder.h"

namespace {

enum class Mode { Walk, Fly };

}  // namespace

// A specialisation must stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and reopened after it.
template <> struct rt::EnumNames<Mode> {
    // The names follow the order of the enumerators, Walk then Fly; a new mode needs its name at
    // the same place in this list.
    static constexpr std::array names{"Walk", "Fly"};
};

namespace {

class Mover : public rt::Behaviour {
public:
    float speed = 3;
    int lives = 2;
    bool flag = false;
    std::string label = "none";
    Mode mode = Mode::Walk;
    rt::Vec2 offset{};
    rt::Color tint{};
    rt::LayerMask mask{};
    rt::EntityRef target;
    std::vector<rt::EntityRef> path;
    rt::TemplateRef spawn;
    std::vector<float> steps;
    // Not registered as a field, so JSON cannot set it. It records whether target already pointed
    // somewhere when awake ran; a reference filled in later would leave it false.
    bool targetSeenInAwake = false;
    void awake() override { targetSeenInAwake = static_cast<bool>(target); }
};

class TemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // These strings are the keys used in a behaviour's JSON and after the dot in overrides
        // such as "Mover.speed". A field left out here would be an unknown field to the loader,
        // whatever the class declares.
        rt::TypeRegistry::global()
            .add<Mover>("Mover")
            .field("speed", &Mover::speed)
            .field("lives", &Mover::lives)
            .field("flag", &Mover::flag)
            .field("label", &Mover::label)
            .field("mode", &Mover::mode)
            .field("offset", &Mover::offset)
            .field("tint", &Mover::tint)
            .field("mask", &Mover::mask)
            .field("target", &Mover::target)
            .field("path", &Mover::path)
            .field("spawn", &Mover::spawn)
            .field("steps", &Mover::steps);
        // Gives layer 9 the name that the JSON below uses; "Lava" is never named, which the error
        // cases rely on.
        rt::Layers::setName(9, "Ground");
    }
    // Tests reuse template names such as Bullet with different content, so the root moves to this
    // test's folder and templates cached from an earlier one are dropped.
    void SetUp() override {
        rt::Assets::setRoot(dir.path().string());
        rt::Template::clearCache();
    }
    void write(const std::string& rel, const std::string& text) { dir.write(rel, text); }
    // The template is kept in the fixture, so it is still alive when the test looks at the
    // entities; the next call replaces it.
    rt::InstantiateResult make(const char* json) {
        tmpl = rt::Template::fromJson("inline", rt::Json::parse(json));
        return rt::instantiate(world, *tmpl);
    }
    // Declared first and so destroyed last: the folder object outlives both the world and the
    // template made from its files.
    TempFolder dir;
    rt::World world;
    std::shared_ptr<const rt::Template> tmpl;
};

TEST_F(TemplateTest, FieldsOfEveryKindAndReferencesAreSetBeforeCreated) {
    // Written before make because "spawn" is looked up while the template loads; a name without a
    // file is a load error.
    write("templates/Bullet.json", R"({"name": "Bullet"})");
    auto r = make(R"({
        "name": "Enemy", "tag": "Boss", "layer": "Ground", "position": [1, 2, 0], "scale": [-1, 1],
        "behaviours": [{"type": "Mover", "speed": 5.5, "lives": 4, "flag": true, "label": "x",
                        "mode": "Fly", "offset": {"x": 1, "y": 2}, "tint": "#80ff0000",
                        "mask": ["Ground", "Default"], "target": "Gun/FirePoint",
                        "path": [".", "Gun"], "spawn": "Bullet", "steps": [1, 2.5]}],
        "children": [{"name": "Gun", "children": [{"name": "FirePoint", "position": [0.5, 0, 0]}]}]
    })");
    ASSERT_TRUE(r) << r.error;
    const Mover* m = r.root->get<Mover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(r.root->tag(), "Boss");
    EXPECT_EQ(r.root->layer(), 9);
    // The JSON gives only two numbers for the scale, and z is filled with 1 rather than 0.
    EXPECT_EQ(r.root->localScale(), (rt::Vec3{-1, 1, 1}));
    EXPECT_EQ(m->speed, 5.5f);
    EXPECT_EQ(m->lives, 4);
    EXPECT_TRUE(m->flag);
    EXPECT_EQ(m->mode, Mode::Fly);
    EXPECT_EQ(m->offset, (rt::Vec2{1, 2}));
    // Colours are written alpha first: in "#80ff0000" the alpha is 0x80, which is 128 of 255, and
    // the red is ff.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m->tint.r, 1.0f);
    // Layer names become bits: Ground is layer 9 and Default is layer 0, so the mask is 512 + 1 =
    // 513.
    EXPECT_EQ(m->mask.bits, (1u << 9) | 1u);
    // The path is followed from the template's root, through a child listed after the behaviour
    // that names it.
    EXPECT_EQ(m->target.get(), r.root->findChild("Gun/FirePoint"));
    EXPECT_TRUE(m->targetSeenInAwake);
    ASSERT_EQ(m->path.size(), 2u);
    // "." stands for the root itself, which here is also the entity that holds the Mover.
    EXPECT_EQ(m->path[0].get(), r.root);
    ASSERT_TRUE(m->spawn);
    EXPECT_EQ(m->spawn->resourcePath(), "Bullet");
    EXPECT_EQ(m->steps, (std::vector<float>{1, 2.5f}));
}

// A designer's save: whoever holds the template keeps the same one and makes the new content from now on.
TEST_F(TemplateTest, AReloadedFileChangesTheTemplateInPlaceAndABrokenOneLeavesIt) {
    write("templates/Bullet.json", R"({"behaviours": [{"type": "Mover", "speed": 1}]})");
    const rt::Template* bullet = rt::Template::find("Bullet");
    ASSERT_NE(bullet, nullptr);
    // Instantiates through the pointer obtained before the reload, which is what a holder of the
    // template would do. A failed build gives -1, a speed that neither version of the file
    // contains.
    const auto speedOfANewOne = [&] {
        const rt::InstantiateResult r = rt::instantiate(world, *bullet);
        return r ? r.root->get<Mover>()->speed : -1.0f;
    };
    write("templates/Bullet.json", R"({"behaviours": [{"type": "Mover", "speed": 7}]})");
    std::string error;
    ASSERT_TRUE(rt::Template::reloadFile(bullet->file(), &error)) << error;
    // The same address after the reload means that raw pointers held elsewhere stay valid and see
    // the new content.
    EXPECT_EQ(rt::Template::find("Bullet"), bullet);
    EXPECT_EQ(speedOfANewOne(), 7.0f);

    write("templates/Bullet.json", R"({"behaviours": [)");
    EXPECT_FALSE(rt::Template::reloadFile(bullet->file(), &error));
    EXPECT_NE(error.find("Bullet.json: broken JSON"), std::string::npos) << error;
    // The broken text must not cost the template its last good content: same object, still speed
    // 7.
    EXPECT_EQ(rt::Template::find("Bullet"), bullet);
    EXPECT_EQ(speedOfANewOne(), 7.0f);
    // Other.json was neither written nor loaded in this test, so there is nothing to reload.
    EXPECT_FALSE(rt::Template::reloadFile(dir.path().string() + "/templates/Other.json", &error));
}

TEST_F(TemplateTest, DefaultsComeFromTheClassAndAreListedInTheRegistry) {
    auto r = make(R"({"behaviours": [{"type": "Mover"}]})");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.root->get<Mover>()->speed, 3.0f);
    const rt::FieldInfo* f = rt::TypeRegistry::global().find("Mover")->field("speed");
    ASSERT_NE(f, nullptr);
    // The registry reports the member initialiser of Mover, 3, as the default, so changing that
    // initialiser changes this value as well.
    EXPECT_EQ(f->defaultValue, 3.0);
}

TEST_F(TemplateTest, NestedTemplatesWithOverridesAndAddedParts) {
    write("templates/Unit.json", R"({"name": "Unit", "tag": "Enemy",
        "behaviours": [{"type": "Mover", "speed": 1, "target": "Eye"}],
        "children": [{"name": "Eye", "behaviours": [{"type": "Mover", "label": "eye"}]}]})");
    // Override keys have the form "path:Type.field". Without a path the key means the placed
    // template's root, so "Mover.speed" hits Boss and "Eye:Mover.label" hits its child. The
    // children given here are added to those of Unit.
    auto r = make(R"({"name": "Level", "children": [
        {"template": "Unit", "name": "Boss", "position": [3, 0, 0],
         "set": {"Mover.speed": 9, "Eye:Mover.label": "big"},
         "children": [{"name": "Extra"}]}]})");
    ASSERT_TRUE(r) << r.error;
    rt::Entity* boss = r.root->findChild("Boss");
    ASSERT_NE(boss, nullptr);
    // The placement replaces the name but gives no tag, so the one from Unit stays.
    EXPECT_EQ(boss->tag(), "Enemy");
    EXPECT_EQ(boss->position().x, 3.0f);
    EXPECT_EQ(boss->get<Mover>()->speed, 9.0f);
    EXPECT_EQ(boss->findChild("Eye")->get<Mover>()->label, "big");
    EXPECT_NE(boss->findChild("Extra"), nullptr);
    // A reference inside the used template is relative to that template's root.
    EXPECT_EQ(boss->get<Mover>()->target.get(), boss->findChild("Eye"));
}

TEST_F(TemplateTest, InstantiatesUnderAParentAtAWorldPosition) {
    auto& parent = world.create("parent");
    parent.setPosition(rt::Vec3{10, 0, 0});
    tmpl = rt::Template::fromJson("inline", rt::Json::parse(R"({"name": "Shot", "behaviours": [{"type": "Mover"}]})"));
    rt::InstantiateResult r = rt::instantiate(world, *tmpl, &parent, rt::Vec3{12, 1, 0});
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.root->parent(), &parent);
    // The position passed in is in world space: 12 less the parent's 10 leaves a local x of 2.
    EXPECT_EQ(r.root->localPosition(), (rt::Vec3{2, 1, 0}));
    EXPECT_EQ(parent.findChild("Shot"), r.root);
}

TEST_F(TemplateTest, BadDataIsALoadErrorNamingFileAndPathAndBuildsNothing) {
    write("templates/Broken.json", R"({"name": "Broken", "behaviours": [)");
    // Loop places itself, so only a limit on depth can end the load.
    write("templates/Loop.json", R"({"template": "Loop"})");
    write("templates/Plain.json", R"({"name": "Plain"})");
    struct Case { const char* json; const char* expected; };
    // Each text is a part of the message to be found in it. The numbers test the conversions:
    // 1e300 fits a double but not a float, 4294967296 is 2^32 and would wrap to 0 in 32 bits, and
    // 2.5 has no int value.
    const Case cases[] = {
        {R"({"behaviours": [{"type": "Nope"}]})", "inline>: behaviours[0].type: unknown behaviour \"Nope\""},
        {R"({"behaviours": [{"type": "Mover", "sped": 1}]})", "behaviours[0].sped: unknown field of Mover"},
        {R"({"behaviours": [{"type": "Mover", "speed": "fast"}]})", "behaviours[0].speed: expected a number"},
        {R"({"behaviours": [{"type": "Mover", "speed": 1e300}]})", "behaviours[0].speed: expected a number"},
        {R"({"behaviours": [{"type": "Mover", "lives": 3e72}]})", "behaviours[0].lives: expected an int"},
        {R"({"behaviours": [{"type": "Mover", "lives": 4294967296}]})", "behaviours[0].lives: expected an int"},
        {R"({"behaviours": [{"type": "Mover", "lives": 2.5}]})", "behaviours[0].lives: expected an int"},
        {R"({"behaviours": [{"type": "Mover", "mode": "Swim"}]})", "unknown enum name \"Swim\""},
        {R"({"behaviours": [{"type": "Mover", "mask": ["Lava"]}]})", "unknown layer \"Lava\""},
        {R"({"behaviours": [{"type": "Mover", "target": "Nowhere"}]})", "behaviours[0].target: no entity \"Nowhere\""},
        {R"({"behaviours": [{"type": "Mover", "spawn": "Missing"}]})", "no template \"Missing\""},
        {R"({"children": [{"template": "Broken"}]})", "Broken.json: broken JSON"},
        {R"({"children": [{"template": "Loop"}]})", "nested too deep"},
        {R"({"childs": []})", "childs: unknown key"},
        {R"({"children": [{"template": "Unit2", "set": {"Mover": 1}}]})", "no template \"Unit2\""},
        {R"({"layer": "Lava"})", "layer: unknown layer"},
        // A typo in a placed template's "Type.field" must not quietly give it a new behaviour.
        {R"({"children": [{"template": "Plain", "name": "Crate", "set": {"Mover.speed": 1}}]})",
         "children[0].set[\"Mover.speed\"]: \"Crate\": its template \"Plain\" has no Mover to set"},
    };
    for (const Case& c : cases) {
        rt::InstantiateResult r = make(c.json);
        EXPECT_FALSE(r) << c.json;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << "got: " << r.error;
    }
    // Counted after a step and over all cases together: one entity left behind by any failed build
    // would show.
    world.step(1 / 60.f);
    EXPECT_EQ(world.entityCount(), 0u);
}

}  // namespace

namespace {

// A path starting with "/" names a root of the scene, even one listed after the referring entity.
TEST_F(TemplateTest, SceneWideReferencesResolveOnceTheWholeSceneIsBuilt) {
    // The list names the scenes that are then loaded by name, so it is read before the first load.
    write("scenes.json", R"({"scenes": ["Good", "Bad"]})");
    write("scenes/Good.json", R"({"entities": [
        {"name": "Menu", "behaviours": [{"type": "Mover", "target": "/Hero/Hand", "path": ["/Hero"]}]},
        {"name": "Hero", "children": [{"name": "Hand"}]}]})");
    write("scenes/Bad.json", R"({"entities": [{"name": "Menu", "behaviours": [{"type": "Mover", "target": "/Nobody"}]}]})");
    // The world takes ownership of the manager; the reference stays usable as long as the world
    // holds it.
    rt::SceneManager& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
    std::string error;
    ASSERT_TRUE(scenes.loadList(&error)) << error;

    ASSERT_EQ(scenes.loadSceneNow(world, "Good"), "");
    const Mover* menu = world.findByName("Menu")->get<Mover>();
    // Hero is listed after Menu, so awake has to wait until the whole scene is built and its
    // references are filled in.
    EXPECT_TRUE(menu->targetSeenInAwake);
    EXPECT_EQ(menu->target.get(), world.findByName("Hand"));
    EXPECT_EQ(menu->path.at(0).get(), world.findByName("Hero"));

    const std::string bad = scenes.loadSceneNow(world, "Bad");
    EXPECT_NE(bad.find("Bad.json: entities[0]"), std::string::npos) << bad;
    EXPECT_NE(bad.find("no entity \"/Nobody\" in the scene"), std::string::npos) << bad;
    world.step(1 / 60.0f);
    // Both scenes have a Menu, so finding none shows that neither the old scene's nor the failed
    // one's remains.
    EXPECT_EQ(world.findByName("Menu"), nullptr);
}

}  // namespace

namespace {

// What a template only names in a field (a drop, an effect) is made later in play; the check builds it
// now, without running anything.
TEST_F(TemplateTest, TheCheckBuildsTemplatesThatAreOnlyNamedInFields) {
    // A chain of names: Chest names Drop, Drop names Glow, and Glow places Spark, which does not
    // exist yet. Placing Chest still succeeds, because the fault lies in a template that is only
    // named.
    write("templates/Chest.json", R"({"behaviours": [{"type": "Mover", "spawn": "Drop"}]})");
    write("templates/Drop.json", R"({"behaviours": [{"type": "Mover", "spawn": "Glow"}]})");
    write("templates/Glow.json", R"({"children": [{"template": "Spark"}]})");
    ASSERT_TRUE(make(R"({"children": [{"template": "Chest"}]})"));
    EXPECT_NE(rt::checkLoadedTemplates().find("Glow.json: children[0].template: no template \"Spark\""), std::string::npos);

    write("templates/Spark.json", R"({"behaviours": [{"type": "Mover", "target": "."}]})");
    // Starts the second half with no loaded templates, so the files are read again now that Spark
    // exists.
    rt::Template::clearCache();
    ASSERT_TRUE(make(R"({"children": [{"template": "Chest"}]})"));
    const size_t before = world.entityCount();
    EXPECT_EQ(rt::checkLoadedTemplates(), "");
    // The check builds templates to test them, but none of those entities may end up in this
    // world.
    EXPECT_EQ(world.entityCount(), before);
}

}  // namespace
