#pragma once
// The giant and the flying beast as their shipped templates make them, beside the real character.
#include <string>

#include "runtime/core/World.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/ItemType.h"

class SimpleBossFixture : public EnemyFixture {
protected:
    /// The behaviour `type` of the template at `path`, placed at `at` with its fields `set` by name.
    template <class T> T& boss(const char* path, const char* type, rt::Vec2 at, const rt::Json& set) {
        rt::Json fields = rt::Json::object();
        for (const auto& [name, value] : set.items()) fields[std::string(type) + "." + name] = value;
        return component<T>(&place(path, at, fields));
    }
    /// Pickups lying in the level.
    int itemsOut() {
        int n = 0;
        world.forEachEntity([&](rt::Entity& e) {
            if (e.activeInHierarchy() && e.get<ItemType>()) ++n;
        });
        return n;
    }
};
