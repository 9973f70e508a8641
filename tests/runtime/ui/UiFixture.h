/*
 * Shared ground for the UI tests: a world, helpers that build entities from inline JSON, and
 * helpers that feed input and advance frames. Tests inject events, call step() to have them
 * handled, then read the results from Counter or PointerLog or through part().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/input/Input.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/UiRegistration.h"

namespace rt::test {

/// Counts the operations a UI action runs on it.
class Counter : public Behaviour {
public:
    int clicks = 0;
    // Starts below zero so that a call of Set(0) can be told from no call.
    float last = -1;
    void Hit() { ++clicks; }
    void Set(float v) { last = v; }
};

/// Records the pointer hooks it receives.
class PointerLog : public Behaviour, public PointerHandler {
public:
    std::vector<std::string> events;
    void onPointerEnter(const UiPointerEvent&) override { events.push_back("enter"); }
    void onPointerExit(const UiPointerEvent&) override { events.push_back("exit"); }
    void onPointerDown(const UiPointerEvent&) override { events.push_back("down"); }
    void onPointerUp(const UiPointerEvent&) override { events.push_back("up"); }
    void onPointerClick(const UiPointerEvent&) override { events.push_back("click"); }
    // Records the horizontal movement alone, cut towards zero: a delta of 12.9 gives "drag 12".
    void onDrag(const UiPointerEvent& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
};

class UiFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerRenderBehaviours();
        registerUiBehaviours();
        TypeRegistry::global().add<Counter>("Counter").operation("Hit", &Counter::Hit).operation("Set", &Counter::Set);
        TypeRegistry::global().add<PointerLog>("PointerLog");
    }
    void SetUp() override { Application::setScreenSize(1280, 720); }
    // The screen size is global, so a test that changes it must not pass it on to the next.
    void TearDown() override { Application::setScreenSize(1280, 720); }

    // Throws on a failed instantiation, so a mistake in the JSON ends the test with the loader's
    // message.
    Entity& make(const std::string& json) {
        templates_.push_back(Template::fromJson("inline", Json::parse(json)));
        const InstantiateResult r = instantiate(world, *templates_.back());
        if (!r) throw std::runtime_error(r.error);
        return *r.root;
    }
    Input& input() {
        // Added at first use, so a test that sends no input runs without an Input system.
        if (!input_) input_ = &world.addSystem(std::make_unique<Input>());
        return *input_;
    }
    /// One frame with a key tapped (down in it, up before the next).
    void tap(SDL_Scancode key) {
        input().inject(InputEvent::key(key, true));
        step();
        input().inject(InputEvent::key(key, false));
    }
    // Does not step, so several events can be put into one frame. Different ids stand for
    // different fingers.
    void pointer(PointerPhase phase, Vec2 at, int id = 0) { input().inject(InputEvent::touch({id, phase, at})); }
    void step() { world.step(1 / 60.0f); }
    /// The behaviour T of the descendant at `path` ("." for `root` itself); throws when missing.
    template <class T> static T& part(Entity& root, const char* path) {
        Entity* e = std::string_view(path) == "." ? &root : root.findChild(path);
        T* t = e ? e->get<T>() : nullptr;
        // A wrong path and a missing behaviour both end here, so callers get a usable reference or
        // an exception.
        if (!t) throw std::runtime_error(std::string("no such part: ") + path);
        return *t;
    }

    World world;

private:
    std::vector<std::shared_ptr<const Template>> templates_;
    Input* input_ = nullptr;
};

}  // namespace rt::test
