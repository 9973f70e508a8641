#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/SelectionSource.h"

class MainMenu_Level;
namespace rt {
class Camera;
class Entity;
}

/// The scrolling level map: each time it is shown it counts its levels, selects the
/// highest unlocked level's button and scrolls from the start until that button reaches the middle
/// of the screen, so the level that the map shows is the one that enter starts.
class WorldChooseUI final : public rt::Behaviour, public rt::SelectionSource {
public:
    rt::EntityRef scrollbar;  ///< the map's horizontal scrollbar

    /// The map's back action: returns to the start menu.
    void Back_performed();

    rt::Entity* firstSelection() override;
    void onEnable() override;

private:
    rt::Routine scrollToHighestLevel();
    static float worldX(const rt::Entity& button, const rt::Camera& camera);

    std::vector<MainMenu_Level*> levels_;  // kept to count without allocating
};
