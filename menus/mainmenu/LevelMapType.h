#pragma once
#include "runtime/core/Behaviour.h"

/// Marks the root of a level map; a level scene that already holds one loads no other map.
class LevelMapType final : public rt::Behaviour {
public:
    /// The map of the running level; set when created, cleared when destroyed.
    static LevelMapType* Instance;

    bool playerNoLimitLife = false;  ///< deaths in this level never use up lives

    void awake() override;
    void onDestroy() override;
};
