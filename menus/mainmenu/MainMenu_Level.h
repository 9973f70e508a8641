#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// One level button of the map: locked above the highest unlocked level, marked open on it and
/// passed below it; pressing it loads the level. A button whose level is not in the scene list yet
/// hides itself, so the map shows only the levels the game has.
class MainMenu_Level final : public rt::Behaviour {
public:
    int levelNumber = 0;
    rt::EntityRef imgLock, imgOpen, imgPass;  ///< locked, current and passed badges
    rt::EntityRef TextLevel;                  ///< text with the level's number
    std::string storyScene;  ///< a comic played before the level until seen once (it goes on to the level)

    /// The button's click: remembers the level and loads its scene through the main menu (its
    /// story comic first, in a game that has not seen it).
    void LoadScene();
    /// True unless the world's scene list lacks this level's scene (always true without a list).
    bool hasScene() const;

    /// The button of the highest level open to play under `root` (shown or not), or null: the
    /// one a level list selects as it opens.
    static rt::Entity* highestOpenIn(rt::Entity& root);

    void start() override;

private:
    std::string sceneName() const { return "Level " + std::to_string(levelNumber); }
};
