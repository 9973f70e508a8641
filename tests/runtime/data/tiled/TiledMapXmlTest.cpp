/*
 * Checks that maps written in Tiled's XML end up as the same converted data as their JSON form,
 * and that malformed XML is reported with file and line. The first test compares two saved maps
 * from the fixture folder, while the others write small files into the scratch assets folder and
 * convert those. Maps find their tilesets by relative path, so a tileset is written into the same
 * levels folder before the map that uses it is converted.
 */
#include "tests/runtime/data/tiled/TiledMapFixture.h"

namespace {

using namespace tiledtest;
using TiledMapXmlTest = TiledMapConverterTest;

// assets/levels/level.tmx is level.tmj as Tiled 1.8.2 exports it, its tileset and template as .tsx and .tx.
TEST(TiledMapXml, ASaveInXmlConvertsLikeTheSameMapInJson) {
    // Compares the complete converted trees, so a difference in a tileset, template or property
    // fails here as well as one in the tiles.
    EXPECT_EQ(convertFixture("levels/level.tmx"), convertFixture("levels/level.tmj"));
}

// What the XML spells differently: defaults left out, shapes as child elements, gids as <tile>
// elements, multi-line text, class members as nested properties, typed attributes.
TEST_F(TiledMapXmlTest, XmlShapesDefaultsAndDataReadAsTheirJson) {
    write("levels/ground.tsx", R"(<tileset name="ground" tilewidth="16" tileheight="16" tilecount="4" columns="4">
 <image source="../tiles/ground.png" width="64" height="16"/>
 <tile id="0"><properties><property name="layer" value="Ground"/></properties></tile>
</tileset>)");
    const std::string file = write("levels/a.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.9" orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" source="ground.tsx"/>
 <group name="World" offsetx="16">
  <layer name="Ground" width="2" height="2" opacity="0.5">
   <data><tile/><tile gid="1"/><tile gid="2147483649"/><tile/></data>
  </layer>
  <objectgroup name="Things" visible="0">
   <object id="4" name="Saw" class="Saw" x="0" y="0" width="16" height="16"><ellipse/></object>
   <object id="5" name="Ramp" x="16" y="16">
    <properties><property name="Ramp.note">two
lines</property><property name="Ramp.solid" type="bool" value="true"/>
     <property name="Ramp.shape" type="class" propertytype="Shape"><properties>
      <property name="sides" type="int" value="3"/><property name="edge" type="class"><properties>
       <property name="colour" type="color" value="#ff102030"/></properties></property>
     </properties></property>
    </properties>
    <polygon points="0,0 16,0 16,-8.5"/>
   </object>
  </objectgroup>
 </group>
</map>)");
    const Json out = rt::TiledMapConverter::convert(file);
    const Json& world = out["children"][0];
    // The group's offsetx of 16 px becomes 1 unit at 16 px per tile. The sign of the zero does not
    // matter, since -0.0 and 0.0 compare equal.
    EXPECT_EQ(world["position"], Json({1.0, -0.0, 0}));
    const Json& ground = world["children"][0]["behaviours"][0];
    // A <tile/> without a gid is an empty cell, 0. The gid 2147483649 is 0x80000000 + 1, tile 1
    // flipped horizontally, and the flag has to survive the conversion.
    EXPECT_EQ(ground["data"], Json({0, 1, 1u | kFlipH, 0}));
    EXPECT_EQ(ground["enabled"], true);  // TMX leaves out visible="1"
    // Opacity 0.5 turns into the leading alpha byte: 0.5 * 255 = 127.5, rounded up to 128, which
    // is 80 in hex.
    EXPECT_EQ(ground["color"], "#80ffffff");
    const Json& things = world["children"][1];
    const Json& saw = things["children"][0];
    EXPECT_EQ(saw["template"], "Saw");  // Tiled 1.9's class
    // The ellipse is 16 px wide, so its radius is 8 px, or half a unit.
    EXPECT_EQ(saw["radius"], 0.5);
    const Json& ramp = things["children"][1];
    // Values take the type the property declares, the line break inside the text is kept, and a
    // class within a class becomes an object within an object.
    EXPECT_EQ(ramp["set"], Json({{"Ramp.note", "two\nlines"}, {"Ramp.solid", true},
                                 {"Ramp.shape", {{"sides", 3}, {"edge", {{"colour", "#ff102030"}}}}}}));
    ASSERT_EQ(ramp["children"].size(), 3u);
    // The polygon's third point is 16,-8.5 in pixels. Tiled's y axis points down and the converted
    // one up, so the sign changes: x = 16 / 16 = 1 and y = 8.5 / 16 = 0.53125.
    EXPECT_EQ(ramp["children"][2]["position"], Json({1.0, 8.5 / 16, 0}));
}

TEST_F(TiledMapXmlTest, BrokenXmlIsAnErrorNamingFileAndLine) {
    write("levels/broken.tsx", "<tileset name=\"g\">\n <image source=\"x.png\"\n</tileset>");
    write("levels/uses-broken.tmx", R"(<map orientation="orthogonal" width="1" height="1" tilewidth="16" tileheight="16">
 <tileset firstgid="1" source="broken.tsx"/>
</map>)");
    struct Case {
        const char* what;
        std::string text;
        const char* place;
    };
    const std::string head = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n";
    const std::vector<Case> cases = {
        {"cut short", head + " <layer name=\"G\" width=\"1\" height=\"1\">\n  <data encoding=\"csv\">1", "line 3: broken XML"},
        {"not Tiled's", "<?xml version=\"1.0\"?>\n<svg/>", "line 2: <svg>: not a Tiled map, tileset or template"},
        {"a number that is not", head + " <layer name=\"G\" width=\"wide\" height=\"1\"/>\n</map>", "line 2: <layer>: \"width\": expected a number, not \"wide\""},
        {"a flag that is not", head + " <layer name=\"G\" visible=\"yes\"/>\n</map>", "line 2: <layer>: \"visible\": expected 0 or 1"},
        {"an int property that is not",
         head + " <properties>\n  <property name=\"LevelMapType.world\" type=\"int\" value=\"1.5\"/>\n </properties>\n</map>",
         "line 3: <property>: \"value\": expected a whole number"},
        {"bad polygon", head + " <objectgroup name=\"O\">\n  <object id=\"1\"><polygon points=\"0 1\"/></object>\n </objectgroup>\n</map>",
         "line 3: <polygon>: \"points\": expected \"x,y x,y ...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("levels/bad.tmx", c.text);
        error("levels/bad.tmx", c.place);
    }
    // Uses errorOf because error() insists that the message starts with the file being converted.
    // Here the fault is in the tileset the map refers to, so the message must start with the
    // tileset's path and give its line.
    const std::string message = errorOf("levels/uses-broken.tmx");
    EXPECT_EQ(message.rfind((root_ / "levels/broken.tsx").string() + ": line 3: broken XML", 0), 0u) << message;
}

}  // namespace
