#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "runtime/data/LayerFile.h"

/// What the program loads before its first scene: the layer names and every behaviour class, so a
/// test loads the shipped data exactly as a player's game does.
inline void loadGameData() {
    std::string error;
    ASSERT_TRUE(rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
    app::registerAllBehaviours();
}
