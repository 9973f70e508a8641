// Rotators, the four-ray probe and the chain line, stepped at the game's frame and paused.
#include <gtest/gtest.h>

#include "level/rotating/AutoRotate.h"
#include "level/rotating/AutoRotateStep.h"
#include "level/rotating/DrawLineHelper.h"
#include "level/rotating/RayCastCheckCollision.h"
#include "level/rotating/RotateAround.h"
#include "level/rotating/SmartRotationObject.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/render/LineRenderer.h"
#include "tests/world/PickupScene.h"

namespace {

// Steps rotators, a ray probe and a line drawn through points on bare or shipped entities, and
// checks that they work while time runs and rest when the time scale is 0. Frame length matters
// here: one rotator turns a fixed amount each frame, another by elapsed time. The probe and the
// line are renewed as frames pass, so a step has to follow each change to the scene before it can
// be seen.
class RotatorsTest : public PickupScene {
protected:
    void pause(bool paused) { world.time().timeScale = paused ? 0.0f : 1.0f; }
    rt::Entity& wall(rt::Vec2 at) {
        rt::Entity& w = world.create("Wall");
        w.setLayer(rt::Layers::index("Ground"));
        w.setPosition(at);
        w.add<rt::BoxCollider2D>().size = {0.5f, 3};
        w.get<rt::BoxCollider2D>()->refresh();
        return w;
    }
};

TEST_F(RotatorsTest, EveryRotatorTurnsWhilePlayingAndStopsWhilePaused) {
    struct Case {
        const char* templ;  // a shipped template, or null for a bare RotateAround
        bool hitFirst;
    };
    const Case cases[] = {{"Level/Spinner", false}, {"Level/StepSpinner", false}, {"Level/Pendulum", true}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ ? c.templ : "RotateAround");
        rt::Entity* e = c.templ ? &make(c.templ, {5, 3}) : &world.create("Rotator");
        if (!c.templ) e->add<RotateAround>();
        frames(1);
        // The pendulum stands still until it is hit, so without this the check that it turns would
        // fail.
        if (c.hitFirst) e->get<SmartRotationObject>()->TakeDamage(1, {}, &hero->entity(), {});
        seconds(0.2f);
        const float playing = e->eulerAngles().z;
        seconds(0.2f);
        EXPECT_NE(e->eulerAngles().z, playing) << "turns while playing";
        pause(true);
        const float paused = e->eulerAngles().z;
        seconds(1);
        EXPECT_FLOAT_EQ(e->eulerAngles().z, paused) << "still while paused";
        // The time scale belongs to the world, which all cases share, so it is restored before the
        // next one.
        pause(false);
        world.destroy(*e);
        frames(1);
    }
}

TEST_F(RotatorsTest, RotateAroundTurnsByTheFrameAndAutoRotateByTheSecond) {
    rt::Entity& byFrame = world.create("By frame");
    byFrame.add<RotateAround>().rotateType = RotateAround::Type::CClk;
    rt::Entity& bySecond = world.create("By second");
    bySecond.add<AutoRotate>();
    // Half the frame rate tells the two apart: at 60 frames a second the frame-bound rotator would
    // turn 30 degrees in this second instead of 15, the other 100 either way.
    for (int i = 0; i < 30; ++i) world.step(1.0f / 30);  // one second at half the frame rate
    EXPECT_NEAR(byFrame.eulerAngles().z, 15, 1e-3f) << "30 frames of 0.5 degrees";
    EXPECT_NEAR(bySecond.eulerAngles().z, 100, 0.01f) << "100 degrees a second whatever the frame rate";
    rt::Entity& clockwise = world.create("Clockwise");
    clockwise.add<RotateAround>();
    frames(10);
    // The default direction is clockwise, which counts as negative: 10 frames of 0.5 degrees give
    // -5.
    EXPECT_NEAR(clockwise.eulerAngles().z, -5, 1e-3f);
}

TEST_F(RotatorsTest, TheProbeSeesWallsAndGroundAndKeepsWhatItSawWhilePaused) {
    rt::Entity& probe = world.create("Probe");
    probe.setPosition(rt::Vec2{10, 0.5f});
    auto& rays = probe.add<RayCastCheckCollision>();
    rays.CollisionMask = rt::Layers::mask({"Ground"});
    frames(1);
    EXPECT_EQ(rays.State, (RayCastCheckCollision::Collison{false, false, true, true})) << "floor below, no walls";

    pause(true);
    // The wall is 0.5 wide, so its near face is at x 10.55, a little over half a unit right of the
    // probe.
    wall({10.8f, 1});
    frames(5);
    EXPECT_FALSE(rays.State.isCollidingRight) << "paused: the probe rests";
    pause(false);
    frames(1);
    // The second flag is the right side, the only one the wall changes.
    EXPECT_EQ(rays.State, (RayCastCheckCollision::Collison{false, true, true, true}));

    probe.setPosition(rt::Vec2{201, 0.5f});  // past the floor's right end
    frames(1);
    // With neither wall nor floor in reach the flags clear again; they hold the latest look, not a
    // sum of earlier ones.
    EXPECT_EQ(rays.State, (RayCastCheckCollision::Collison{false, false, false, false}));
}

TEST_F(RotatorsTest, AChainLineFollowsItsLivePointsOrStaysAsLaid) {
    rt::Entity& rope = world.create("Rope");
    rope.add<rt::LineRenderer>();
    rt::Entity& path = world.create("Path");
    path.setPosition(rt::Vec2{1, 1});
    rt::Entity* points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = &world.create("Point");
        points[i]->setParent(&path);
        // World positions (1, 2), (2, 2) and (3, 2). With the path at (1, 1), the middle point is
        // (1, 1) relative to it.
        points[i]->setPosition(rt::Vec2{1.0f + static_cast<float>(i), 2});
    }
    auto& line = rope.add<DrawLineHelper>();
    line.Paths = &path;
    line.updateOnPlay = true;
    frames(1);
    const rt::LineRenderer& drawn = *rope.get<rt::LineRenderer>();
    EXPECT_EQ(drawn.positionCount(), 3);
    points[1]->setActive(false);
    // The first point stays put and the middle one is off, so the last point, raised from (3, 2)
    // to (3, 3), becomes the second on the line.
    points[2]->translate({0, 1, 0});
    frames(1);
    ASSERT_EQ(drawn.positionCount(), 2) << "a point switched off leaves the line";
    EXPECT_EQ(drawn.points[1], (rt::Vec3{3, 3, -0.1f})) << "following the point, a little toward the viewer";
    points[2]->setActive(false);
    frames(1);
    EXPECT_EQ(drawn.positionCount(), 0) << "fewer than two points: no line";

    rt::Entity& laid = world.create("Laid rope");
    laid.add<rt::LineRenderer>().points = {{0, 0, 0}, {1, 1, 0}};
    // Both points are switched back on, so the path has its three live points again for the second
    // rope.
    points[1]->setActive(true);
    points[2]->setActive(true);
    auto& still = laid.add<DrawLineHelper>();
    still.Paths = &path;
    frames(2);
    EXPECT_FALSE(still.enabled()) << "without updateOnPlay it leaves the line as the level laid it";
    // The two points laid by hand remain although the path offers three, so the line was not
    // redrawn from it.
    EXPECT_EQ(laid.get<rt::LineRenderer>()->positionCount(), 2);
    ASSERT_EQ(still.localWaypoints.size(), 3u);
    EXPECT_EQ(still.localWaypoints[1], (rt::Vec3{1, 1, 0})) << "the points, relative to the path";
}

}  // namespace
