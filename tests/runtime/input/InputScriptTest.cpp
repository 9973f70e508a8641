/*
 * Exercises the text form of recorded input: parsing lines into events, writing events back as
 * lines, and reporting bad lines or files. Parse and load return something that tests false on
 * failure and put the reason in the error string, which the tests search for the file name, line
 * and cause. The last test covers the codec that turns key names in data into SDL scancodes and
 * back.
 */
#include <gtest/gtest.h>

#include "runtime/input/InputScript.h"
#include "runtime/input/KeyCodec.h"
#include "tests/support/ThrowingFieldContext.h"

namespace {

using Kind = rt::InputEvent::Kind;

// The text mixes a header comment, a blank line, a trailing comment, leading spaces and a Windows
// line ending, none of which may produce an event or spoil one. Key names may contain spaces, so a
// name runs up to the last word of the line.
TEST(InputScript, ReadsEveryKindOfLine) {
    const char* text =
        "# platformer-input 1 seed=7\n"
        "\n"
        "10 Left Ctrl down   # held for the shortcut\n"
        "10 keypad enter down\n"
        "  4 pad:dpleft down\r\n"
        "12 pad:leftx -0.5\n"
        "13 pointer 640 360.5 down\n"
        "14 pointer:2 1 2 move\n"
        "15 Space up\n";
    std::string error;
    const auto script = rt::InputScript::parse(text, "walk.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& l = script->lines();
    ASSERT_EQ(l.size(), 7u);
    // Frame 4 is written third but comes first. The two lines of frame 10 keep their written
    // order, Left Ctrl before keypad enter, so ordering by frame must not shuffle equal frames.
    EXPECT_EQ(l[0].frame, 4) << "lines come in frame order";
    EXPECT_EQ(l[0].event.kind, Kind::PadButton);
    EXPECT_EQ(l[0].event.code, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(l[1].event.code, SDL_SCANCODE_LCTRL);
    EXPECT_TRUE(l[1].event.down);
    EXPECT_EQ(l[2].event.code, SDL_SCANCODE_KP_ENTER) << "key names are read in any case";
    EXPECT_EQ(l[3].event.kind, Kind::PadAxis);
    EXPECT_FLOAT_EQ(l[3].event.value, -0.5f);
    EXPECT_EQ(l[4].event.pointer.phase, rt::PointerPhase::Down);
    EXPECT_EQ(l[4].event.pointer.position, rt::Vec2(640, 360.5f));
    EXPECT_EQ(l[5].event.pointer.id, 2);
    EXPECT_FALSE(l[6].event.down);
}

TEST(InputScript, FormatReadsBack) {
    using E = rt::InputEvent;
    // 0.1f and 719.9f have no exact binary value, so format must write enough digits for parse to
    // arrive at the very same float. The checks below compare exactly, with no tolerance.
    const E events[] = {E::key(SDL_SCANCODE_KP_ENTER, true), E::padButton(SDL_CONTROLLER_BUTTON_START, false),
                        E::padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.1f),
                        E::touch({4, rt::PointerPhase::Up, {0.1f, 719.9f}})};
    for (const E& e : events) {
        const std::string line = rt::InputScript::format(9, e);
        std::string error;
        const auto script = rt::InputScript::parse(line, "x", error);
        ASSERT_TRUE(script) << line << ": " << error;
        const E& back = script->lines().at(0).event;
        EXPECT_EQ(back.kind, e.kind) << line;
        EXPECT_EQ(back.code, e.code) << line;
        EXPECT_EQ(back.down, e.down) << line;
        EXPECT_EQ(back.value, e.value) << line;
        EXPECT_EQ(back.pointer.position, e.pointer.position) << line;
    }
    EXPECT_EQ(rt::InputScript::format(3, E::key(SDL_SCANCODE_LCTRL, true)), "3 Left Ctrl down");
    // Pointer 0 is written without an id, while other pointers use the "pointer:2" form.
    EXPECT_EQ(rt::InputScript::format(3, E::touch({0, rt::PointerPhase::Move, {5, 6}})), "3 pointer 5 6 move");
}

TEST(InputScript, BadLineNamesFileAndLine) {
    // The nan and inf rows matter because common number parsers accept those words. Comparisons
    // with NaN are false, so a test for "below -1 or above 1" alone would let it through.
    const std::pair<const char*, const char*> cases[] = {
        {"x Space down", "expected a frame number"},
        {"-3 Space down", "expected a frame number"},
        {"5", "expected a control"},
        {"5 Spcae down", "unknown key \"Spcae\""},
        {"5 Space pressed", "expected \"<frame> <key> down|up\""},
        {"5 pad:zz down", "unknown gamepad control"},
        {"5 pad:a 0.5", "expected \"<frame> pad:a down|up\""},
        {"5 pad:leftx down", "value from -1 to 1"},
        {"5 pad:leftx 1.5", "value from -1 to 1"},
        {"5 pad:leftx nan", "value from -1 to 1"},
        {"5 pad:lefty -nan", "value from -1 to 1"},
        {"5 pad:righty inf", "value from -1 to 1"},
        {"5 pad:lefttrigger -infinity", "value from -1 to 1"},
        {"5 pointer 1 down", "expected \"<frame> pointer"},
        {"5 pointer a b down", "bad pointer position"},
        {"5 pointer nan 2 down", "bad pointer position \"nan 2\""},
        {"5 pointer 1 inf move", "expected two finite numbers"},
        {"5 pointer:1 -INF NAN up", "bad pointer position"},
        {"5 pointer 1 2 click", "expected down, move or up"},
        {"5 pointer:99 1 2 up", "pointer id"},
    };
    for (const auto& [line, what] : cases) {
        std::string error;
        const std::string text = std::string("# ok\n1 Space down\n") + line + "\n";
        EXPECT_FALSE(rt::InputScript::parse(text, "level.txt", error)) << line;
        EXPECT_EQ(error.rfind("level.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(what), std::string::npos) << error;
    }
}

TEST(InputScript, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(rt::InputScript::load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}


TEST(KeyCodec, ReadsSdlKeyNames) {
    ThrowingFieldContext c;
    SDL_Scancode k{};
    rt::FieldCodec<SDL_Scancode>::read("Left Ctrl", k, c);
    EXPECT_EQ(k, SDL_SCANCODE_LCTRL);
    EXPECT_EQ(rt::FieldCodec<SDL_Scancode>::write(k), "Left Ctrl");
    // k still holds Left Ctrl from the read above, which shows that null resets the key to unknown
    // and does not leave the old value in place.
    rt::FieldCodec<SDL_Scancode>::read(nullptr, k, c);
    EXPECT_EQ(k, SDL_SCANCODE_UNKNOWN);
    EXPECT_THROW(rt::FieldCodec<SDL_Scancode>::read("Jump", k, c), std::runtime_error);
    // A number is refused even though scancodes are integers underneath; keys in data have to be
    // names.
    EXPECT_THROW(rt::FieldCodec<SDL_Scancode>::read(32, k, c), std::runtime_error);
}

}  // namespace
