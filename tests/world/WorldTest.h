#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/anim/AnimRegistration.h"
#include "runtime/core/World.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/ui/UiRegistration.h"
#include "session/SessionRegistration.h"
#include "world/WorldRegistration.h"

/// The behaviour T of `entity` (or of its subtree); the test fails with an exception when there is none.
template <class T> T& component(const rt::Entity* entity, bool inChildren = false) {
    T* found = !entity ? nullptr : inChildren ? entity->getInChildren<T>(true) : entity->get<T>();
    if (!found) throw std::runtime_error("missing behaviour on " + (entity ? entity->name() : std::string("a null entity")));
    return *found;
}

/// A world stepped at 1/60 s, with every behaviour class registered and inline templates.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        rt::registerRenderBehaviours();
        rt::registerAnimBehaviours();
        rt::registerUiBehaviours();
        registerSessionBehaviours();
        registerWorldBehaviours();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    /// A template kept alive for the test.
    const rt::Template& makeTemplate(const char* name, const char* json) {
        templates_.push_back(rt::Template::fromJson(name, rt::Json::parse(json)));
        return *templates_.back();
    }

    rt::World world;

private:
    std::vector<std::shared_ptr<const rt::Template>> templates_;
};
