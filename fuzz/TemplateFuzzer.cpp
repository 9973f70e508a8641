// A template or a scene ({"entities": [...]}) as a designer might write one: built and played for 30
// frames.
#include "fuzz/FuzzGame.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpGame();
    std::optional<nlohmann::json> json = fuzz::parseJson(data, size);
    if (!json) return 0;
    auto world = fuzz::makeWorld();
    bool built = false;
    if (json->is_object() && json->contains("entities")) {
        built = world->system<rt::SceneManager>()->loadSceneNow(*world, "Fuzzed", *json).empty();
    } else {
        const auto tmpl = rt::Template::fromJson("fuzzed", std::move(*json));
        built = static_cast<bool>(rt::instantiate(*world, *tmpl));
    }
    if (built) fuzz::play(*world, 30);
    return 0;
}
