#include "app/GameSetup.h"

#include "app/Trace.h"
#include "runtime/core/World.h"

namespace app {

void registerAllBehaviours() {}

void addGameTrace(Trace& trace) {
    trace.addContributor([](rt::World&, nlohmann::ordered_json& row) {
        row["state"] = nullptr;
        row["player"] = nullptr;
        row["camera"] = nullptr;
        row["coins"] = nullptr;
        row["lives"] = nullptr;
    });
}

}  // namespace app
