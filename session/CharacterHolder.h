#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"

/// Remembers the character template the player picked. Survives scene loads; a second copy
/// removes itself.
class CharacterHolder final : public rt::Behaviour {
public:
    static CharacterHolder* Instance;

    std::vector<rt::TemplateRef> Characters;
    rt::TemplateRef CharacterPicked;  ///< the template the level uses instead of its own character

    /// Picks the template stored under "ChoosenCharacterInstanceID": its identity is its position
    /// in Characters counted from 1, so the default 0 picks none.
    void GetPickedCharacter();

    void awake() override;
    void onDestroy() override;
};
