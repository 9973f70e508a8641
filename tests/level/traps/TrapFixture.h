#pragma once
// Traps as the shipped templates make them, beside the real character, on a floor whose top is y 0.
#include "tests/enemies/EnemyFixture.h"

#include "player/Player.h"

class TrapFixture : public EnemyFixture {
protected:
    /// The shipped character with its feet at `feet`, playing; `set` overrides its fields.
    Player& hero(rt::Vec2 feet, const rt::Json& set = rt::Json::object()) {
        Player& p = component<Player>(&place("Player/Player", feet, set));
        session->StartGame();
        frames(1);
        return p;
    }
    /// Steps until `done` holds or `limit` game seconds passed; true when it held.
    template <class Done> bool stepUntil(Done done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
        return done();
    }
};
