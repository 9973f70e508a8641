/*
 * Builds one record from the session of the given world and the progress held by GlobalValue;
 * ordered_json keeps insertion order, so the assignments fix the order of the members.
 */
#include "session/SessionTrace.h"

#include "session/GameManager.h"
#include "session/GlobalValue.h"

nlohmann::ordered_json sessionTraceFields(const rt::World& world) {
    const GameManager* session = GameManager::Instance;
    // A session that belongs to another world counts as none.
    const bool inWorld = session && &session->world() == &world;
    nlohmann::ordered_json fields;
    fields["state"] = inWorld ? nlohmann::ordered_json(rt::EnumNames<GameState>::names[static_cast<size_t>(session->State)])
                              : nlohmann::ordered_json(nullptr);
    fields["coins"] = GlobalValue::SavedCoins();
    fields["lives"] = GlobalValue::SaveLives();
    fields["darts"] = GlobalValue::Bullets();
    fields["levelHighest"] = GlobalValue::LevelHighest();
    fields["worldReached"] = GlobalValue::worldReached();
    fields["deaths"] = GlobalValue::Attempt();
    return fields;
}
