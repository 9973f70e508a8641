#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {
class World;
}

namespace fuzz {

/// The game's runtime as the headless program sets it up (every behaviour registered, the shipped
/// layers, physics, silent audio, the scene list), quietly, once per fuzzing process.
void setUpGame();
/// A fresh world with the program's systems.
std::unique_ptr<rt::World> makeWorld();
/// Steps `frames` frames at the headless program's 1/60 s.
void play(rt::World& world, int frames);
/// The input as JSON, or nothing when it is not JSON (the loaders' own parser rejects it first).
std::optional<nlohmann::json> parseJson(const uint8_t* data, size_t size);

}  // namespace fuzz
