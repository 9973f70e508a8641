/*
 * Drives the input system with SDL events or ready-made input events, steps a world, and checks
 * what game code would then read. The order is the same throughout: events are queued first, a
 * step takes them in, and queries answer for that frame. Pressed and released edges and pointer
 * events last one step, while held state stays until a release. The recording tests play a session
 * into a file, replay it in a second world, and require the same readings frame by frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "runtime/core/World.h"
#include "runtime/input/Input.h"

namespace {

// Duration in seconds handed to each world step, 60 steps to the second.
constexpr float kFrame = 1.0f / 60.0f;

// The world must be declared before the input reference, because members are initialised in
// declaration order and the reference comes from world.addSystem.
class InputTest : public ::testing::Test {
protected:
    rt::World world;
    rt::Input& input = world.addSystem(std::make_unique<rt::Input>());

    // Queues the event without stepping, so several calls before one step() land in the same
    // frame. Zeroing the event leaves its repeat field at 0, which makes it a fresh press.
    void key(SDL_Scancode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = k;
        input.handleEvent(e);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
};

TEST_F(InputTest, KeyIsPressedOnlyInTheFrameItWentDown) {
    key(SDL_SCANCODE_SPACE, true);
    step();
    EXPECT_TRUE(input.getKeyDown(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.getKey("Space"));
    step();
    EXPECT_FALSE(input.getKeyDown("Space"));
    EXPECT_TRUE(input.getKey(SDL_SCANCODE_SPACE));

    // Built by hand because key() cannot set the repeat field. Space is still held at this point,
    // so the repeat must not raise a second pressed edge.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.scancode = SDL_SCANCODE_SPACE;
    repeat.key.repeat = 1;
    input.handleEvent(repeat);
    step();
    EXPECT_FALSE(input.getKeyDown("Space")) << "key repeat is not a new press";

    key(SDL_SCANCODE_SPACE, false);
    step();
    EXPECT_TRUE(input.getKeyUp("Space"));
    EXPECT_FALSE(input.getKey("Space"));
    step();
    EXPECT_FALSE(input.getKeyUp("Space"));
}

// Both edges must be reported although the key is up again by the end of the step. Comparing the
// held state before and after the frame would miss such a tap entirely.
TEST_F(InputTest, TapWithinOneFrameIsPressedAndReleased) {
    key(SDL_SCANCODE_J, true);
    key(SDL_SCANCODE_J, false);
    step();
    EXPECT_TRUE(input.getKeyDown("J"));
    EXPECT_TRUE(input.getKeyUp("J"));
    EXPECT_FALSE(input.getKey("J"));
}

TEST_F(InputTest, LosingFocusReleasesHeldKeys) {
    key(SDL_SCANCODE_RIGHT, true);
    step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up is sent for Right. The focus event alone has to release it, and the release shows
    // as an ordinary key-up edge, so code waiting for that edge still gets it.
    input.handleEvent(focus);
    step();
    EXPECT_FALSE(input.getKey("Right"));
    EXPECT_TRUE(input.getKeyUp("Right"));
}

TEST_F(InputTest, GamepadButtonEdges) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.handleEvent(e);
    step();
    EXPECT_TRUE(input.getButtonDown(SDL_CONTROLLER_BUTTON_A));
    step();
    EXPECT_TRUE(input.getButton(SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(input.getButtonDown(SDL_CONTROLLER_BUTTON_A));
    // The event is reused with a new type, and its button field still names A.
    e.type = SDL_CONTROLLERBUTTONUP;
    input.handleEvent(e);
    step();
    EXPECT_TRUE(input.getButtonUp(SDL_CONTROLLER_BUTTON_A));
}

// The events all go in before a single step, and the two floats are the axis values expected after
// it.
struct AxisCase {
    const char* what;
    std::vector<rt::InputEvent> events;
    float horizontal, vertical;
};

TEST_F(InputTest, AxesFromKeysPadAndStick) {
    using E = rt::InputEvent;
    // SDL reports a stick pushed up as negative, so the vertical axis flips the sign. Opposite
    // keys add up to 0. Where a key and the stick disagree the key decides: Left with the stick at
    // 0.5 reads -1, not a sum.
    const AxisCase cases[] = {
        {"right arrow", {E::key(SDL_SCANCODE_RIGHT, true)}, 1, 0},
        {"A", {E::key(SDL_SCANCODE_A, true)}, -1, 0},
        {"left and right cancel", {E::key(SDL_SCANCODE_LEFT, true), E::key(SDL_SCANCODE_D, true)}, 0, 0},
        {"W and down arrow cancel", {E::key(SDL_SCANCODE_W, true), E::key(SDL_SCANCODE_DOWN, true)}, 0, 0},
        {"S", {E::key(SDL_SCANCODE_S, true)}, 0, -1},
        {"pad left", {E::padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)}, -1, 0},
        {"pad up", {E::padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true)}, 0, 1},
        {"stick in the dead zone", {E::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.15f)}, 0, 0},
        {"stick full right", {E::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 1)}, 1, 0},
        {"stick pushed up reads positive", {E::padAxis(SDL_CONTROLLER_AXIS_LEFTY, -1)}, 0, 1},
        {"key wins over a half stick", {E::key(SDL_SCANCODE_LEFT, true), E::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.5f)}, -1, 0},
    };
    for (const AxisCase& c : cases) {
        // A new world and input for each case, so that keys held in one case do not leak into the
        // next.
        rt::World w;
        auto& in = w.addSystem(std::make_unique<rt::Input>());
        for (const auto& e : c.events) in.inject(e);
        w.step(kFrame);
        EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), c.horizontal) << c.what;
        EXPECT_FLOAT_EQ(in.getAxis("Vertical"), c.vertical) << c.what;
    }
}

// Keys are digital: full value in the frame they go down, straight through zero when turning round,
// so that "held down" is exactly -1 for the drop through a one-way platform.
TEST_F(InputTest, KeyAxisIsFullAtOnceAndTurnsRoundAtOnce) {
    key(SDL_SCANCODE_DOWN, true);
    key(SDL_SCANCODE_RIGHT, true);
    step();
    EXPECT_EQ(input.getAxis("Vertical"), -1);
    EXPECT_EQ(input.getAxis("Horizontal"), 1);
    // The release and the opposite press fall in the same frame, so the axis goes from 1 to -1 in
    // one step without easing or a frame at 0.
    key(SDL_SCANCODE_RIGHT, false);
    key(SDL_SCANCODE_LEFT, true);
    step();
    EXPECT_EQ(input.getAxis("Horizontal"), -1);
    key(SDL_SCANCODE_LEFT, false);
    step();
    EXPECT_EQ(input.getAxis("Horizontal"), 0);
    // The result fits a dead zone of 0.19 with the rest stretched back to the full range: (0.595 -
    // 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5. Without the stretch the axis would jump when the
    // stick leaves the dead zone.
    input.inject(rt::InputEvent::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.595f));
    step();
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.5f, 1e-3f) << "the stick stays analog past its dead zone";
}

TEST_F(InputTest, UnknownAxisReadsZero) {
    EXPECT_EQ(input.getAxis("Jump"), 0);
}

TEST_F(InputTest, MouseAndTouchBecomePointersInUiUnits) {
    // The positions below imply a UI space of 1280 x 720. The mouse is in window pixels, so at 640
    // x 360 it is doubled: 320, 90 becomes 640, 180. Fingers come as fractions of the window: 0.25
    // * 1280 = 320 and 0.5 * 720 = 360.
    input.setWindowSize(640, 360);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;
    e.button.y = 90;
    input.handleEvent(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    input.handleEvent(f);
    // A second finger on the same touch device, at the same place. Only the finger id tells the
    // two apart.
    f.tfinger.fingerId = 78;
    input.handleEvent(f);
    SDL_Event synthetic = e;  // SDL's mouse copy of a touch must not count twice
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    input.handleEvent(synthetic);
    step();

    ASSERT_EQ(input.pointerEvents().size(), 3u);
    EXPECT_EQ(input.pointerEvents()[0].id, 0);
    EXPECT_EQ(input.pointerEvents()[0].position, rt::Vec2(640, 180));
    // Fingers get small ids in order of arrival, after the mouse's 0, in place of SDL's own 77 and
    // 78.
    EXPECT_EQ(input.pointerEvents()[1].id, 1);
    EXPECT_EQ(input.pointerEvents()[1].position, rt::Vec2(320, 360));
    EXPECT_EQ(input.pointerEvents()[2].id, 2);
    EXPECT_TRUE(input.pointerHeld(0) && input.pointerHeld(1) && input.pointerHeld(2));

    f.type = SDL_FINGERUP;
    // SDL's id 77 must lead back to pointer 1, leaving pointer 2 held. The event list covers just
    // the latest step, whereas held state carries over between steps.
    f.tfinger.fingerId = 77;
    input.handleEvent(f);
    step();
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].phase, rt::PointerPhase::Up);
    EXPECT_FALSE(input.pointerHeld(1));
    EXPECT_TRUE(input.pointerHeld(2));
    step();
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(InputTest, MovesWithinOneFrameCollapseToTheLast) {
    // Five moves at x = 0, 100, 200, 300 and 400 leave one event, the last. No window size is set
    // here, and x comes through unscaled.
    for (int x = 0; x < 5; ++x) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.x = x * 100;
        input.handleEvent(m);
    }
    step();
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 400);
}

// What a player of the recorded run would have seen, one line per frame.
std::string describe(const rt::Input& in) {
    std::ostringstream s;
    // The five flags print as adjacent 0 or 1 digits in the order Space held, Space pressed, Ctrl
    // released, Ctrl held, pad A held. The recording test picks out these first five characters,
    // so the order must stay.
    s << in.getKey("Space") << in.getKeyDown("Space") << in.getKeyUp("Left Ctrl") << in.getKey("Left Ctrl")
      << in.getButton(SDL_CONTROLLER_BUTTON_A) << ' ' << in.getAxis("Horizontal") << ' ' << in.getAxis("Vertical");
    for (const auto& p : in.pointerEvents())
        s << " p" << p.id << ':' << static_cast<int>(p.phase) << '@' << p.position.x << ',' << p.position.y;
    return s.str();
}

TEST(InputRecording, ReplaysToTheSameFrames) {
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("input-record-" + std::to_string(::getpid()) + ".txt");
    using E = rt::InputEvent;
    const std::vector<std::pair<int, E>> played = {
        {3, E::key(SDL_SCANCODE_SPACE, true)},
        {3, E::key(SDL_SCANCODE_LCTRL, true)},
        {5, E::padAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.73f)},
        {6, E::key(SDL_SCANCODE_SPACE, false)},
        {6, E::touch({0, rt::PointerPhase::Down, {100.25f, 33.3f}})},
        {7, E::touch({3, rt::PointerPhase::Move, {1, 2}})},
        {8, E::padButton(SDL_CONTROLLER_BUTTON_A, true)},
        {9, E::key(SDL_SCANCODE_LCTRL, false)},
        {9, E::touch({0, rt::PointerPhase::Up, {100.25f, 33.3f}})},
    };
    std::vector<std::string> live, replayed;
    {
        // The inner block ends the first world's life before the file is loaded, so the recording
        // is no longer in use when the replay reads it.
        rt::World w(42);
        auto& in = w.addSystem(std::make_unique<rt::Input>());
        std::string error;
        ASSERT_TRUE(in.record(file.string(), 42, error)) << error;
        // Frames count from 1 and events go in before their step, so an event listed for frame 3
        // takes effect in the third step. The replay has to number frames the same way.
        for (int frame = 1; frame <= 12; ++frame) {
            for (const auto& [at, e] : played)
                if (at == frame) in.inject(e);
            w.step(kFrame);
            live.push_back(describe(in));
        }
    }
    {
        rt::World w(42);
        auto& in = w.addSystem(std::make_unique<rt::Input>());
        std::string error;
        auto script = rt::InputScript::load(file.string(), error);
        ASSERT_TRUE(script) << error;
        in.play(std::move(*script));
        // Nothing is injected in this loop; the script is the sole source of input.
        for (int frame = 1; frame <= 12; ++frame) {
            w.step(kFrame);
            replayed.push_back(describe(in));
        }
    }
    std::string header;
    std::getline(std::ifstream(file), header);
    std::filesystem::remove(file);
    EXPECT_EQ(header, "# platformer-input 1 seed=42");
    EXPECT_EQ(live, replayed);
    // Index 2 is frame 3, where Space and Left Ctrl go down: Space held 1, pressed 1, Ctrl
    // released 0, Ctrl held 1, pad A 0. Without this check, two runs that both recorded nothing
    // would count as equal.
    EXPECT_EQ(live[2].substr(0, 5), "11010");
}

TEST(InputRecording, UnwritableFileIsAnError) {
    rt::Input in;
    std::string error;
    // Recording has to fail at once, when the file cannot be opened, and not at the first event.
    // The input needs no world for this.
    EXPECT_FALSE(in.record("/nonexistent-folder/x.txt", 1, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.txt"), std::string::npos);
}

}  // namespace
