#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

class MainMenu_Level;
namespace rt {
class Camera;
class Entity;
}

/// The scrolling level map: counts the level buttons each time it is shown and, when it first
/// starts, scrolls until the highest unlocked level's button reaches the middle of the screen.
class WorldChooseUI final : public rt::Behaviour {
public:
    rt::EntityRef scrollbar;  ///< the map's horizontal scrollbar

    /// The map's back action: returns to the start menu.
    void Back_performed();

    void onEnable() override;
    void start() override;

private:
    rt::Routine scrollToHighestLevel();
    static float worldX(const rt::Entity& button, const rt::Camera& camera);

    std::vector<MainMenu_Level*> levels_;  // kept to count without allocating
};
