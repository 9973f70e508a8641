/*
 * Checks the command-line parser from both sides: one long argument list must fill the options,
 * and a table of faulty lists must each be refused. On failure the parser's result tests as false
 * and the reason is in the error string handed to it.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ParsesEveryOption) {
    std::string error;
    auto o = app::parseCommandLine({"--headless", "--map", "m.tmj", "--frames", "90", "--input", "in.txt", "--trace", "-",
                                    "--watch", "Player.speed,Camera.orthographicSize", "--save-dir", "/tmp/s", "--seed",
                                    "7", "--screenshot", "10=a.png", "--screenshot", "20=b.png", "--record", "r.txt", "--dev-ads", "fail", "--dev"},
                                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->map, "m.tmj");
    EXPECT_EQ(o->frames, 90);
    // A single --watch value is split at its comma into two names.
    EXPECT_EQ(o->watch, (std::vector<std::string>{"Player.speed", "Camera.orthographicSize"}));
    EXPECT_EQ(o->seed, 7u);
    // --screenshot may be repeated and the order is kept, so index 1 is the picture of frame 20.
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[1].frame, 20);
    EXPECT_EQ(o->screenshots[1].file, "b.png");
    EXPECT_EQ(o->devAds, "fail");
    EXPECT_TRUE(o->dev);
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    struct Case { std::vector<std::string> args; const char* expected; };
    // "12x" must fail although it begins with a number, and a picture of frame 0 is refused.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "bad value for --frames"},
        {{"--frames", "12x"}, "bad value for --frames"},
        {{"--seed", "abc"}, "bad value for --seed"},
        {{"--watch", "Player"}, "bad value for --watch"},
        {{"--screenshot", "10"}, "bad value for --screenshot"},
        {{"--screenshot", "0=a.png"}, "bad value for --screenshot"},
        {{"--screenshot", "5=a.bmp"}, "bad value for --screenshot"},
        {{"--scene", "Level 1", "--map", "a.tmj"}, "cannot be used together"},
        {{"--dev-ads", "yes"}, "bad value for --dev-ads"},
        {{"--check-map"}, "--check-map needs a value"},
        {{"--check-map", "a.tmj", "--export-tiled-types", "out"}, "cannot be used together"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseCommandLine(c.args, error));
        // Only a part of the message is compared, so the wording around it is free to change.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
