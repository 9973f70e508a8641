/*
 * Checks sprite sheets from lookup by name to their use in entity data, mostly on a sheet called
 * "blocks" that the tests expect to be in place. Sprites are found by "sheet/frame" references,
 * and make resolves the same references while it builds an entity from JSON. Each way in has its
 * own channel for faults, and the tests hold it to that: load fills an error string, get logs a
 * line, and make throws.
 */
#include "RenderFixture.h"

#include "runtime/core/Log.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteSheet.h"
#include "runtime/render/TileMapRenderer.h"

namespace rt::test {
namespace {

using SpriteSheetTest = RenderFixture;

TEST_F(SpriteSheetTest, FramesClipsAndReferencesResolve) {
    const SpriteSheet* sheet = SpriteSheet::get("blocks");
    ASSERT_NE(sheet, nullptr);
    // A second lookup must give the same object and not an equal copy, since the pointers are
    // compared.
    EXPECT_EQ(SpriteSheet::get("blocks"), sheet);
    const Sprite blue = Sprite::find("blocks/blue");
    // Stops the test when the sprite is not found, because the lines below read its data.
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue.ref(), "blocks/blue");
    EXPECT_EQ(blue.data().x, 32);
    EXPECT_EQ(blue.data().pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(Sprite::find("blocks/red").data().pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(blue.worldSize(), (Vec2{1, 1}));
    ASSERT_NE(sheet->clip("flash"), nullptr);
    const SpriteClip clip = *sheet->clip("flash");
    ASSERT_EQ(clip.frames.size(), 2u);
    EXPECT_EQ(clip.frames[0], sheet->frame("red"));
    EXPECT_EQ(clip.frames[1], blue);
    EXPECT_EQ(clip.fps, 4);
    EXPECT_FALSE(clip.loop);
    EXPECT_EQ(sheet->clip("walk"), nullptr);
    EXPECT_FALSE(Sprite::find("blocks/green"));
    // A bare sheet name is no sprite reference, even though that sheet exists.
    EXPECT_FALSE(Sprite::find("blocks"));
}

TEST_F(SpriteSheetTest, BrokenOrMissingSheetsAreErrorsNamingTheFile) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each broken text is paired with a fragment its error must contain. The case without "h"
    // expects the integer message, so an absent number is reported like one of the wrong type.
    const Case cases[] = {
        {"{not json", "parse"},
        {R"({"frames": {}})", "\"image\""},
        {R"({"image": "a.png", "frames": {"f": {"x": 0, "y": 0, "w": 0, "h": 4}}})", "frame \"f\": \"w\" and \"h\" must be positive"},
        {R"({"image": "a.png", "frames": {"f": {"x": 0, "y": 0, "w": 4}}})", "frame \"f\": \"h\" must be an integer"},
        {R"({"image": "a.png", "frames": {}, "clips": {"run": {"frames": ["nope"]}}})", "clip \"run\": unknown frame \"nope\""},
        {R"({"image": "a.png", "pixelsPerUnit": 0, "frames": {}})", "pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        // Every case reuses this one path and the name "bad", so load must read the file afresh
        // each time.
        write("sprites/bad.json", c.json);
        std::string error;
        EXPECT_EQ(SpriteSheet::load("bad", (dir / "sprites/bad.json").string(), error), nullptr) << c.json;
        EXPECT_NE(error.find("sprites/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Capturing starts after the load cases, so the line count below covers the two get calls
    // alone.
    LogCapture log;
    EXPECT_EQ(SpriteSheet::get("missing"), nullptr);
    EXPECT_EQ(SpriteSheet::get("missing"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);  // once, however often it is asked for
    EXPECT_TRUE(log.contains(LogLevel::Error, "sprites/missing.json"));
}

// A sheet that is there but broken is reported by the template naming it as broken, with its file and
// fault, in its one error line; not as a missing sheet.
TEST_F(SpriteSheetTest, ATemplateNamingABrokenSheetSaysWhatIsWrongWithIt) {
    write("sprites/torn.json", R"({"image": "torn.png", "frames": )");
    LogCapture log;
    std::string error;
    try {
        make(R"({"behaviours": [{"type": "SpriteRenderer", "sprite": "torn/a"}]})");
    } catch (const std::runtime_error& e) {
        // If make does not throw, error stays empty and both searches below fail.
        error = e.what();
    }
    EXPECT_NE(error.find("behaviours[0].sprite: Sprite sheet " + (dir / "sprites/torn.json").string() + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteSheetTest, DataSetsSpritesTileMapsAndRejectsUnknownFrames) {
    Entity& e = make(R"({"behaviours": [
        {"type": "SpriteRenderer", "sprite": "blocks/blue", "color": "#80ff0000", "flipX": true,
         "sortingLayer": "Top", "sortingOrder": -3},
        {"type": "TileMapRenderer", "width": 2, "height": 1, "data": [1, 3221225474],
         "tilesets": [{"firstgid": 1, "image": "sprites/blocks.png", "columns": 3, "tileWidth": 32,
                       "tileHeight": 32, "tileCount": 3}]}]})");
    const auto* s = e.get<SpriteRenderer>();
    EXPECT_EQ(s->sprite, Sprite::find("blocks/blue"));
    EXPECT_TRUE(s->flipX);
    EXPECT_EQ(s->sortingLayer, "Top");
    EXPECT_EQ(s->sortingOrder, -3);
    const auto* map = e.get<TileMapRenderer>();
    // 3221225474 in the data is 0xC0000002, which is 2 with the two highest bits set. gidAt must
    // hand those bits back unchanged.
    EXPECT_EQ(map->gidAt(1, 0), 0xC0000002u);
    // The map is 2 wide, so column 2 lies just outside it and reads as 0.
    EXPECT_EQ(map->gidAt(2, 0), 0u);
    // The lookup has to ignore the two high bits: what remains is 2, within the range 1 to 3 given
    // by firstgid 1 and tileCount 3.
    EXPECT_EQ(map->tilesetOf(map->gidAt(1, 0)), &map->tilesets[0]);
    EXPECT_EQ(map->tilesetOf(4), nullptr);

    // In turn: an unknown frame, an unknown sheet, a sprite that is not a string, a negative tile,
    // and a tileset with nothing but its firstgid.
    for (const char* bad : {R"({"behaviours": [{"type": "SpriteRenderer", "sprite": "blocks/green"}]})",
                            R"({"behaviours": [{"type": "SpriteRenderer", "sprite": "nosheet/x"}]})",
                            R"({"behaviours": [{"type": "SpriteRenderer", "sprite": 3}]})",
                            R"({"behaviours": [{"type": "TileMapRenderer", "data": [-1]}]})",
                            R"({"behaviours": [{"type": "TileMapRenderer", "tilesets": [{"firstgid": 1}]}]})"})
        EXPECT_THROW(make(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace rt::test
