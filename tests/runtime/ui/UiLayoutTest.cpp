/*
 * Checks the geometry, hit testing and refreshing of the UI layout without drawing anything. Tests
 * build canvases, call refresh() with a screen size, and then read rectangles from RectTransform
 * and nodes from UiLayout. The two use different spaces: rectangles are in canvas units with y up,
 * while nodes are in screen pixels with y down from the top left. Results hold only for the last
 * refresh, so each change needs another one before it can be checked.
 */
#include "UiFixture.h"

#include <functional>

#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/UiLayout.h"

namespace rt::test {
namespace {

using UiLayoutTest = UiFixture;

// One screen size and the scale it must give. The scale is the square root of (width / 1280) *
// (height / 720): 640 x 720 gives sqrt(0.5 * 1), about 0.707.
struct Screen {
    Vec2 size;
    float scale;  // expected pixels per canvas unit (width and height blended halfway)
};

TEST_F(UiLayoutTest, AnchorsPivotsAndScaleFollowTheScreen) {
    Entity& canvas = make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
        {"name": "TopLeft", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                            "anchoredPosition": [10, -20], "sizeDelta": [200, 50]}]},
        {"name": "Bar", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                        "sizeDelta": [-40, 60]}],
         "children": [{"name": "Half", "behaviours": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1],
                                                       "sizeDelta": [0, 0]}]}]},
        {"name": "Popped", "scale": [2, 2, 1], "behaviours": [{"type": "RectTransform", "sizeDelta": [100, 40]}]}
    ]})");
    // The first two sizes keep the 16:9 shape, while the last two change the width alone, which
    // shows the blend of both ratios.
    for (const Screen s : {Screen{{1280, 720}, 1}, Screen{{1920, 1080}, 1.5f}, Screen{{640, 720}, std::sqrt(0.5f)}, Screen{{2560, 720}, std::sqrt(2.0f)}}) {
        SCOPED_TRACE(::testing::Message() << s.size.x << "x" << s.size.y);
        UiLayout& layout = UiLayout::of(world);
        layout.refresh(s.size);
        // The canvas grows as the scale shrinks: 640 x 720 pixels at 0.707 are about 905 x 1018
        // units.
        const Vec2 canvasSize = s.size / s.scale;
        const auto rect = [&](const char* path) { return part<RectTransform>(canvas, path).rect(); };
        // Copies the node and looks it up anew at each call, so no pointer is held across a
        // refresh. The entity must be laid out, as the result of find() is used unchecked.
        const auto node = [&](const char* path) { return *layout.find(*canvas.findChild(path)); };

        EXPECT_NEAR(rect("TopLeft").min.x, 10, 1e-3);
        EXPECT_NEAR(rect("TopLeft").max.y, canvasSize.y - 20, 1e-3);
        EXPECT_NEAR(node("TopLeft").topLeft.x, 10 * s.scale, 1e-2);
        // The offset of -20 points down from the top anchor, so it becomes +20 units in the node's
        // downward y.
        EXPECT_NEAR(node("TopLeft").topLeft.y, 20 * s.scale, 1e-2);
        EXPECT_NEAR(node("TopLeft").size.x, 200 * s.scale, 1e-2);

        EXPECT_NEAR(rect("Bar").min.x, 20, 1e-3);
        // With anchors at both sides, sizeDelta is added to the parent's width: 1280 - 40 = 1240
        // units, centred by the pivot, so x runs from 20 to 1260.
        EXPECT_NEAR(rect("Bar").max.x, canvasSize.x - 20, 1e-3);
        EXPECT_NEAR(rect("Bar").size().y, 60, 1e-3);
        // Half's anchors refer to Bar and not to the canvas: the middle of 20..1260 is 640, and
        // its right edge is Bar's own.
        EXPECT_NEAR(rect("Bar/Half").min.x, canvasSize.x / 2, 1e-3);
        EXPECT_NEAR(rect("Bar/Half").max.x, canvasSize.x - 20, 1e-3);
        EXPECT_NEAR(node("Bar").topLeft.y + node("Bar").size.y, s.size.y, 1e-2) << "bottom edge of the screen";

        // The rectangle includes the entity's scale, 100 * 2 = 200, and grows evenly around its
        // centre.
        EXPECT_NEAR(rect("Popped").size().x, 200, 1e-3);
        EXPECT_NEAR(rect("Popped").center().x, canvasSize.x / 2, 1e-3);

        // Placing at a screen point (bottom-left origin) lands the pivot on that pixel.
        part<RectTransform>(canvas, "TopLeft").setScreenPosition({s.size.x * 0.25f, s.size.y * 0.75f});
        layout.refresh(s.size);
        EXPECT_NEAR(node("TopLeft").topLeft.x, s.size.x * 0.25f, 1e-2);
        // Three quarters up from the bottom is one quarter down from the top: on 720 pixels, 540
        // becomes 180.
        EXPECT_NEAR(node("TopLeft").topLeft.y, s.size.y * 0.25f, 1e-2);
        // Put back because the same canvas serves the next screen size, whose first checks expect
        // this offset.
        part<RectTransform>(canvas, "TopLeft").anchoredPosition = {10, -20};
    }
}

TEST_F(UiLayoutTest, HitsTheTopMostGraphicThatTakesRaycasts) {
    // All children are centred, so they overlap at (640, 360). Later siblings lie on top, yet
    // Glass, Ghost's child and the inactive Off must each be passed over for a different reason,
    // which leaves Front.
    Entity& canvas = make(R"({"behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Back", "behaviours": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]},
        {"name": "Front", "behaviours": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}]},
        {"name": "Glass", "behaviours": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image", "raycastTarget": false}]},
        {"name": "Ghost", "behaviours": [{"type": "RectTransform", "sizeDelta": [30, 30]}, {"type": "CanvasGroup", "blocksRaycasts": false}],
         "children": [{"name": "Inside", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Off", "active": false, "behaviours": [{"type": "RectTransform", "sizeDelta": [1000, 1000]}, {"type": "Image"}]}
    ]})");
    make(R"({"behaviours": [{"type": "Canvas", "sortingOrder": -1}], "children": [
        {"name": "Under", "behaviours": [{"type": "RectTransform", "sizeDelta": [1280, 720]}, {"type": "Image"}]}]})");
    UiLayout& layout = UiLayout::of(world);
    layout.refresh({1280, 720});
    EXPECT_EQ(layout.hit({640, 360}), canvas.findChild("Front"));
    // 120 pixels right of the centre is beyond Front's half width of 50 but within Back's 200.
    EXPECT_EQ(layout.hit({640 + 120, 360}), canvas.findChild("Back"));
    EXPECT_EQ(layout.hit({10, 10})->name(), "Under") << "the canvas drawn first lies below";
}

// The layout is kept between frames: whatever changes what it was made from must show at the next
// refresh, and nothing else may make it stale.
TEST_F(UiLayoutTest, ShowsEveryChangeAtTheNextRefresh) {
    // One change to a canvas that is already laid out, and what the following refresh must show
    // for it.
    struct Case {
        const char* what;
        std::function<void(Entity& canvas)> change;
        std::function<void(const UiLayout& layout, Entity& canvas)> check;
    };
    // Throws when the entity has no node, so a check never reads through a null pointer.
    const auto at = [](const UiLayout& layout, Entity& canvas, const char* path) {
        const UiNode* n = layout.find(*canvas.findChild(path));
        if (!n) throw std::runtime_error(std::string("not laid out: ") + path);
        return *n;
    };
    // Box is 100 wide and centred on 1280, so its left edge is at 640 - 50 = 590; moving it by 50
    // gives 640. Corner keeps its top left anchor when it changes parent, so it lands on that same
    // edge of Box.
    const Case cases[] = {
        {"anchored position", [](Entity& c) { part<RectTransform>(c, "Box").anchoredPosition.x += 50; },
         [&](const UiLayout& l, Entity& c) { EXPECT_NEAR(at(l, c, "Box").topLeft.x, 640 - 50 + 50, 1e-3); }},
        {"entity scale", [](Entity& c) { c.findChild("Box")->setLocalScale({2, 2, 1}); },
         [&](const UiLayout& l, Entity& c) { EXPECT_NEAR(at(l, c, "Box").size.x, 200, 1e-3); }},
        {"group alpha", [](Entity& c) { part<CanvasGroup>(c, "Box").alpha = 0.25f; },
         [&](const UiLayout& l, Entity& c) { EXPECT_FLOAT_EQ(at(l, c, "Box/Inner").alpha, 0.25f); }},
        {"group switched off", [](Entity& c) { part<CanvasGroup>(c, "Box").setEnabled(false); },
         [&](const UiLayout& l, Entity& c) { EXPECT_FLOAT_EQ(at(l, c, "Box/Inner").alpha, 1); }},
        {"child shown", [](Entity& c) { c.findChild("Hidden")->setActive(true); },
         [&](const UiLayout& l, Entity& c) { EXPECT_NE(l.find(*c.findChild("Hidden")), nullptr); }},
        {"child hidden", [](Entity& c) { c.findChild("Box")->setActive(false); },
         [&](const UiLayout& l, Entity& c) { EXPECT_EQ(l.find(*c.findChild("Box")), nullptr); }},
        {"moved under another parent", [](Entity& c) { c.findChild("Corner")->setParent(c.findChild("Box"), false); },
         [&](const UiLayout& l, Entity& c) { EXPECT_NEAR(at(l, c, "Box/Corner").topLeft.x, 640 - 50, 1e-3); }},
        {"rectangle added", [](Entity& c) { c.findChild("Box/Inner")->add<RectTransform>().sizeDelta = {10, 10}; },
         [&](const UiLayout& l, Entity& c) { EXPECT_NEAR(at(l, c, "Box/Inner").size.x, 10, 1e-3); }},
        {"canvas sorting order", [](Entity& c) { part<Canvas>(c, ".").sortingOrder = -5; },
         [&](const UiLayout& l, Entity& c) { EXPECT_EQ(l.nodes().front().entity, &c) << "drawn first, under the other canvas"; }},
    };
    // Stays through all cases, so that the sorting order case has a second canvas to be sorted
    // against.
    make(R"({"name": "Other", "behaviours": [{"type": "Canvas"}]})");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Entity& canvas = make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
            {"name": "Box", "behaviours": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "CanvasGroup"}],
             "children": [{"name": "Inner"}]},
            {"name": "Corner", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}]},
            {"name": "Hidden", "active": false, "behaviours": [{"type": "RectTransform"}]}
        ]})");
        UiLayout& layout = UiLayout::of(world);
        // Builds the layout before the change. Without this call the next refresh would be the
        // first, and a change that went unnoticed could not show.
        layout.refresh({1280, 720});
        k.change(canvas);
        layout.refresh({1280, 720});
        k.check(layout, canvas);
        // Removed, with a step after it, so that the next case starts again with Other alone.
        world.destroy(canvas);
        step();
    }
}

}  // namespace
}  // namespace rt::test
