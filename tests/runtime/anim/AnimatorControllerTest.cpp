/*
 * Checks how animator controllers and clip overrides are read from JSON, both parsed directly from
 * text and looked up by resource path. Parsing throws a LoadError that names the file and the
 * place of the fault, while find() returns null and fills an error string. The clips come from the
 * sprite sheets AnimAssets writes, so expected lengths and loop flags follow from those sheets.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/anim/AnimatorOverride.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"

namespace {

rt::Json json(const std::string& text) { return rt::Json::parse(text); }

TEST(AnimatorController, ReadsStatesTransitionsAndClips) {
    const auto c = rt::AnimatorController::parse(json(R"({
        "parameters": [{"name": "speed", "type": "float", "default": 0.5}, {"name": "shoot", "type": "trigger"}],
        "entry": "Run",
        "states": [{"name": "Idle", "clip": "hero/idle"}, {"name": "Run", "clip": "hero/run", "speed": 2},
                   {"name": "Shoot", "clip": "hero/shoot"}],
        "transitions": [{"from": "Any", "to": "Shoot", "conditions": [{"parameter": "shoot", "mode": "trigger"}]},
                        {"from": "Shoot", "to": "Idle", "exitTime": 1}],
        "events": [{"clip": "hero/shoot", "frame": 3, "operation": "B"}, {"clip": "hero/shoot", "frame": 1, "operation": "A", "arg": "x"}]
    })"), "anim/test", "test.json");
    // The entry is kept as an index into the states: "Run" is the second one, so 1 and not the
    // default first.
    EXPECT_EQ(c->entryState(), 1);
    EXPECT_FLOAT_EQ(c->parameters()[0].defaultValue, 0.5f);
    // Transitions from "Any" are kept apart from those of the states, so Shoot, at index 2, holds
    // just its own way back to Idle.
    EXPECT_EQ(c->anyTransitions().size(), 1u);
    EXPECT_EQ(c->states()[2].transitions.size(), 1u);
    // Null asks for the controller's own clips without overrides. The result has one entry for
    // each state, in state order.
    const auto& clips = c->clips(nullptr);
    ASSERT_EQ(clips.size(), 3u);
    // Four frames at 10 fps make 0.4 s. The state's speed of 2 doesn't shorten the clip's own
    // length.
    EXPECT_FLOAT_EQ(clips[1].length, 0.4f);
    EXPECT_FALSE(clips[2].loop) << "the sheet's clip does not loop";
    // The JSON lists frame 3 ahead of frame 1, so finding "A" first shows that the events were
    // sorted.
    ASSERT_EQ(clips[2].events.size(), 2u);
    EXPECT_EQ(clips[2].events[0].operation, "A") << "events in frame order";
    EXPECT_EQ(std::get<std::string>(clips[2].events[0].arg), "x");
}

TEST(AnimatorController, BadDataNamesFileAndPlace) {
    // Valid pieces shared by the cases, so that each text is wrong in one place only. `params`
    // ends in a comma because `states` follows it directly.
    const std::string states = R"("states": [{"name": "Idle", "clip": "hero/idle"}])";
    const std::string params = R"("parameters": [{"name": "f", "type": "float"}, {"name": "b", "type": "bool"}],)";
    // Each case pairs a text with a part of the message it must cause. The index in a message
    // counts from 0, so a second state with a used name is reported at states[1].
    const std::pair<std::string, const char*> cases[] = {
        {R"({"states": []})", "states: a controller needs at least one state"},
        {R"({"states": [{"name": "Idle"}]})", "states[0]: \"clip\" must be a name"},
        {R"({"states": [{"name": "Idle", "clip": "idle"}]})", "\"clip\" must be a clip \"sheet/clip\""},
        {R"({"states": [{"name": "A", "clip": "a/b"}, {"name": "A", "clip": "a/b"}]})", "states[1]: a second state \"A\""},
        {R"({"parameters": [{"name": "p", "type": "double"}], )" + states + "}", "parameters[0]: unknown parameter type \"double\""},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 0.5}], )" + states + "}", "\"default\" does not fit"},
        {R"({"parameters": [{"name": "p", "type": "bool", "transient": true}], )" + states + "}", "parameters[0]: only a trigger can be transient"},
        {R"({"parameters": [{"name": "p", "type": "trigger", "transient": 1}], )" + states + "}", "\"transient\" must be true or false"},
        {"{" + states + R"(, "entry": "Walk"})", "entry: expected the name of a state"},
        {"{" + states + R"(, "transitions": [{"from": "Walk", "to": "Idle", "exitTime": 1}]})", "transitions[0]: unknown state \"Walk\""},
        {"{" + states + R"(, "transitions": [{"from": "Any", "to": "Idle"}]})", "transitions[0]: a transition needs conditions or an exit time"},
        {"{" + params + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "g", "mode": "true"}]}]})",
         "transitions[0].conditions[0]: unknown parameter \"g\""},
        {"{" + params + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "b", "mode": "greater", "value": 1}]}]})",
         "mode \"greater\" does not fit"},
        {"{" + params + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "f", "mode": "greater"}]}]})",
         "\"value\" is needed"},
        {"{" + params + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "f", "mode": "above", "value": 1}]}]})",
         "unknown mode \"above\""},
        {"{" + states + R"(, "events": [{"clip": "hero/idle", "frame": -1, "operation": "X"}]})", "events[0]: \"frame\" must be"},
        {"{" + states + R"(, "events": [{"clip": "hero/idle", "frame": 0, "operation": "X", "arg": [1]}]})", "\"arg\" must be"},
    };
    for (const auto& [text, what] : cases) {
        try {
            rt::AnimatorController::parse(json(text), "anim/bad", "bad.json");
            // Reached only when parse() didn't throw. The loop goes on after a failure, so one run
            // shows every case that goes wrong.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const rt::LoadError& e) {
            const std::string message = e.what();
            // rfind() with position 0 can match only at the start, so this asks whether the
            // message begins with the file name.
            EXPECT_EQ(message.rfind("bad.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(what), std::string::npos) << message;
        }
    }
}

TEST(AnimatorController, FindsFilesByResourcePathAndReportsMissingClips) {
    // The hero sheet has idle, run and shoot but no walk, so the controller itself is valid and
    // only its clip is missing.
    AnimAssets::write("anim/walker.json", R"({"states": [{"name": "Walk", "clip": "hero/walk"}]})");
    // The capture has to exist before find(), as the error is logged during the load.
    rt::LogCapture log;
    const rt::AnimatorController* c = rt::AnimatorController::find("anim/walker");
    ASSERT_NE(c, nullptr);
    // The clips are looked up with the file, so a missing one is reported at load, not in play.
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "sprite sheet \"hero\" has no clip \"walk\""));
    // The same pointer comes back: the controller is loaded once and then shared.
    EXPECT_EQ(rt::AnimatorController::find("anim/walker"), c);
    // A missing clip doesn't reject the controller. Its state keeps an entry whose clip is null,
    // so code that plays it has to allow for that.
    EXPECT_EQ(c->clips(nullptr)[0].clip, nullptr);

    std::string error;
    EXPECT_EQ(rt::AnimatorController::find("anim/none", &error), nullptr);
    EXPECT_NE(error.find("anim/none.json"), std::string::npos) << error;
    // The text breaks off inside the array. Through find() this gives null and a message, not an
    // exception.
    AnimAssets::write("anim/broken.json", "{\"states\": [");
    EXPECT_EQ(rt::AnimatorController::find("anim/broken", &error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(AnimatorOverride, MapsClipsAndRejectsBadOnes) {
    const auto o = rt::AnimatorOverride::parse(json(R"({"clips": {"hero/idle": "herogun/idle"}})"), "anim/gun", "gun.override.json");
    EXPECT_EQ(o->clipFor("hero/idle"), "herogun/idle");
    // A clip without a replacement comes back under its own name, so callers needn't ask first
    // whether one exists.
    EXPECT_EQ(o->clipFor("hero/run"), "hero/run");
    EXPECT_THROW(rt::AnimatorOverride::parse(json(R"({"clips": {"hero/idle": 3}})"), "x", "x"), rt::LoadError);
    std::string error;
    EXPECT_EQ(rt::AnimatorOverride::find("anim/none", &error), nullptr);
    // Overrides have their own file ending, so "anim/none" as an override and as a controller are
    // two different files.
    EXPECT_NE(error.find("anim/none.override.json"), std::string::npos) << error;
}

}  // namespace
