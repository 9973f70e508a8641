#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// Puts the level's map into the level scene when it is created: the stored map of the level being
/// played when the game came through the main menu, else the scene's test map.
class LevelManager final : public rt::Behaviour {
public:
    static LevelManager* Instance;

    rt::TemplateRef testLevelMap;  ///< the map used when the scene is started on its own
    rt::EntityRef Camera;          ///< the scene's following camera, found on the first frame

    /// A map file played in place of every other (the program's --map); empty to clear.
    static void setMapFileOverride(std::string file);
    static const std::string& mapFileOverride();
    /// The resource path of a level's stored map.
    static std::string levelMapPath(int level);

    /// Puts `map` in place of the level's map now (a designer saved it): the character stays where it
    /// is when that is still free, else goes to the nearest checkpoint. "" or, when the new map cannot
    /// be built, why (the old map then stays as it was).
    std::string ReloadMap(const rt::Template& map);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    const rt::Template* chooseMap() const;
    bool sceneHasLevelMap() const;
    void keepCharacterClear();
    bool standsFree(const rt::Entity& character) const;
    const rt::Entity* nearestPlaceTo(rt::Vec2 at) const;

    rt::EntityRef map_;  // the map this manager put in the scene
};
