#pragma once
// Pickups and breakables among the shipped templates: the level session with the character on a
// long floor, sounds on the null device, stepped at 1/60 s from fresh saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "player/Player.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/data/Assets.h"
#include "runtime/physics/BoxCollider2D.h"
#include "session/GlobalValue.h"
#include "tests/level-data/LevelScene.h"

class PickupScene : public LevelScene {
protected:
    static constexpr float kHeroHeight = 1.4f;  // the shipped character's box

    void SetUp() override {
        LevelScene::SetUp();
        std::string error;
        ASSERT_TRUE(world.system<rt::Physics>()->loadLayerMatrix(rt::Assets::path("layers.json"), error)) << error;
        auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
        device = static_cast<rt::NullAudioDevice*>(&audio->device());
        world.addSystem(std::move(audio));
        make("Session/SoundManager");
        rt::Entity& floor = world.create("Floor");  // its top at y = 0
        floor.setLayer(rt::Layers::index("Ground"));
        floor.setPosition(rt::Vec2{0, -0.5f});
        floor.add<rt::BoxCollider2D>().size = {400, 1};
        floor.get<rt::BoxCollider2D>()->refresh();
        make("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        frames(1);
        session->StartGame();
        frames(1);
        GlobalValue::SavedCoins(0);
        GlobalValue::Bullets(0);
        device->clearRecords();
    }

    /// A shipped template made at `position`.
    rt::Entity& make(const char* resourcePath, rt::Vec2 position = {}) {
        std::string error;
        const rt::Template* t = rt::Template::find(resourcePath, &error);
        if (!t) throw std::runtime_error(error);
        const rt::InstantiateResult made = rt::instantiate(world, *t, nullptr, rt::Vec3(position));
        if (!made) throw std::runtime_error(made.error);
        return *made.root;
    }

    /// The character jumps from where it stands and lands again; returns the highest its head rose.
    float jump() {
        float highestHead = 0;
        input->inject(rt::InputEvent::key(SDL_SCANCODE_SPACE, true));
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == 20) input->inject(rt::InputEvent::key(SDL_SCANCODE_SPACE, false));
            world.step(kFrame);
            highestHead = std::max(highestHead, hero->entity().position().y + kHeroHeight);
        }
        return highestHead;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    /// How often each sound has played since the scene started.
    std::map<std::string, int> played() const {
        std::map<std::string, int> out;
        for (const rt::AudioRecord& r : device->records())
            if (r.kind == rt::AudioRecord::Kind::OneShot) ++out[std::string(r.clip)];
        return out;
    }

    /// Living entities named `name`.
    int count(const std::string& name) const {
        int n = 0;
        world.forEachEntity([&](const rt::Entity& e) { n += e.name() == name; });
        return n;
    }

    Player* hero = nullptr;
    rt::NullAudioDevice* device = nullptr;
};
