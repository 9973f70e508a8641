/*
 * Keeps one DefaultValue across scenes and writes its darts and lives to the saved values on first
 * run.
 */
#include "session/DefaultValue.h"

#include <limits>

#include "runtime/core/World.h"
#include "session/GlobalValue.h"

DefaultValue* DefaultValue::Instance = nullptr;

void DefaultValue::WriteFirstRunDefaults() {
    if (GlobalValue::isSetDefaultValue()) return;
    // Marked before the Instance check, so a first run without a DefaultValue also counts, and
    // later calls return at the top.
    GlobalValue::isSetDefaultValue(true);
    if (!Instance) return;
    // Unlimited darts store the largest count; the read clamps it to the capacity.
    GlobalValue::Bullets(Instance->defaultBulletMax ? std::numeric_limits<int>::max() : Instance->defaultBullet);
    GlobalValue::SaveLives(Instance->defaultLives);
}

void DefaultValue::awake() {
    if (Instance && Instance != this) {
        world().destroy(entity());
        return;
    }
    Instance = this;
    world().dontDestroyOnLoad(entity().root());
}

void DefaultValue::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
