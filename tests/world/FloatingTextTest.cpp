/*
 * Follows a floating text from request to screen: the manager takes a copy of a template from the
 * pool, fills in its message and places it on the canvas over a world position. The fixture builds
 * just enough world for that, with a tagged camera, a canvas, a preloaded pool and the manager,
 * and steps one frame before a test begins. Checks on screen position go through drawnFrame,
 * because a text needs a layout before it can place itself.
 */
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UiLayout.h"
#include "session/ISessionMenus.h"
#include "tests/world/WorldTest.h"
#include "world/FloatingText.h"
#include "world/FloatingTextManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

// Answers the session's menu calls by doing nothing; the entity that carries it and the canvas is
// the parent expected for shown texts.
class Menus final : public rt::Behaviour, public ISessionMenus {
public:
    void OpenSaveMe(bool) override {}
    void GameOver() override {}
    void Gamefinish() override {}
    void RestartGame() override {}
    void ShowGUI(bool) override {}
};

class FloatingTexts : public WorldTest {
protected:
    void SetUp() override {
        auto& camera = world.create("Main Camera");
        camera.setTag("MainCamera");
        camera.add<rt::Camera>();
        menus = &world.create("Menus");
        menus->add<rt::Canvas>();
        menus->add<Menus>();
        label = &makeTemplate("FloatingText", R"({"name": "FloatingText", "behaviours": [{"type": "FloatingText"}],
            "children": [{"name": "Label", "behaviours": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        pool = &world.create("Pool").add<SpawnSystemHelper>();
        pool->PreloadObject({label}, 2);
        manager = &world.create("GameManager").add<FloatingTextManager>();
        manager->FloatingText = {label};
        frames(1);
    }

    /// Steps a frame between two layouts, as drawing does: texts place themselves by the last layout.
    void drawnFrame() {
        // The first layout gives the text something to place itself by; the second turns the
        // position it chose into the rect that the tests read.
        rt::UiLayout::of(world).refresh({1280, 720});
        frames(1);
        rt::UiLayout::of(world).refresh({1280, 720});
    }

    rt::Entity* menus = nullptr;
    const rt::Template* label = nullptr;
    SpawnSystemHelper* pool = nullptr;
    FloatingTextManager* manager = nullptr;
};

TEST_F(FloatingTexts, ShowTextPutsAPooledCopyUnderTheMenusOverTheSpot) {
    FloatingTextParameter para;
    para.message = "+5";
    FloatingTextManager::Instance->ShowText(para, {0, -1});

    const auto* text = world.findObjectOfType<FloatingText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->entity().parent(), menus);
    EXPECT_EQ(text->currentPos, rt::Vec2(0, 0)) << "the owner's position plus the offset";
    const auto& words = component<rt::Text>(&text->entity(), true);
    EXPECT_EQ(words.text, "+5");
    // Only the message was set above, so this is the colour a text gets when none is asked for.
    EXPECT_EQ(words.color, (rt::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));

    drawnFrame();
    const auto& rect = component<rt::RectTransform>(&words.entity());
    EXPECT_NEAR(rect.rect().center().x, 640, 0.5f) << "the world origin is the middle of the 1280x720 canvas";
    EXPECT_NEAR(rect.rect().center().y, 360, 0.5f);
}

TEST_F(FloatingTexts, TextsFollowTheirSpotWhileTheCameraMoves) {
    FloatingTextManager::Instance->ShowText({}, {0, -1});
    drawnFrame();
    world.findByTag("MainCamera")->setPosition(rt::Vec3{1, 0, 0});
    drawnFrame();
    const auto& rect = component<rt::RectTransform>(world.findByName("Label"));
    // At 72 pixels a unit the 720 pixel canvas is 10 units high, so one unit to the right puts the
    // text at 640 - 72 = 568.
    EXPECT_NEAR(rect.rect().center().x, 640 - 72, 0.5f) << "the camera moved one unit (72 pixels) right, the text left";
    EXPECT_NEAR(rect.rect().center().y, 360, 0.5f);
}

TEST_F(FloatingTexts, WithoutATemplateItLogsAndShowsNothing) {
    manager->FloatingText = {};
    rt::LogCapture log;
    manager->ShowText({}, {0, 0});
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Need place FloatingText to GameManage object"));
    // Two preloaded copies still wait in the pool, so this search must pass over them to find
    // nothing.
    EXPECT_EQ(world.findObjectOfType<FloatingText>(), nullptr);
}

}  // namespace
