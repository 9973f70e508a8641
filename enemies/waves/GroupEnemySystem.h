#pragma once
#include <array>
#include <string>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "session/IKeySource.h"

namespace rt {
class AudioSource;
}
class CameraFollow;
class Player;

/// An arena fight: enemies placed in the level sleep until the character enters the wave's
/// trigger; the camera glides to a point of interest and back while the character is held and a
/// warning sounds; then the enemies wake all at once or group by group. When the last one is gone
/// the HUD says the arena is clean and, if configured, the character gets a key. Never re-arms.
class GroupEnemySystem final : public rt::Behaviour, public IKeySource {
public:
    using Clip = const rt::AudioClip*;
    enum class SHOWENEMYTYPE { ShowAll, OneByOne };
    enum class GETKEYTYPE { KEY, NOKEY };
    /// One group of enemies that wakes together.
    struct GroupMiniEnemy {
        std::vector<rt::EntityRef> miniGroup;
    };

    SHOWENEMYTYPE showEnemyType = SHOWENEMYTYPE::ShowAll;
    std::vector<GroupMiniEnemy> EnemyGroup;
    std::vector<int> showOrderGroup;   ///< 1-based group numbers, in the order the groups come
    bool sendMessage = false;          ///< woken enemies receive trySendAMessage, then "IPlay"
    std::string trySendAMessage = "Play";
    Clip soundShowUp = nullptr;
    Clip soundWarning = nullptr;       ///< looped while the camera looks
    Clip soundClean = nullptr;
    Clip soundGetKey = nullptr;
    rt::EntityRef targetCameraLook;    ///< where the camera glides to
    float moveCameraSpeed = 5;         ///< share of one glide leg per second
    GETKEYTYPE getKeyType = GETKEYTYPE::KEY;

    // Run-time state.
    bool isWorked = false;             ///< the wave was triggered
    int currentGroup = 0;              ///< index into showOrderGroup of the next group
    bool isCameraLooking = false;
    rt::Vec3 mainCameraStartPoint;
    float moveCameraPercent = 0;       ///< 0..1 along the current leg
    bool moveCameraToTarget = true;
    bool isFinishUse = false;          ///< the wave is over
    bool isShowingNextGroup = false;
    rt::EntityRef lastEnemyPosition;   ///< a marker on the last live enemy

    /// Ends the wave: clean message, sounds, the key. Once.
    void KillTheLastEnemyEvent();
    /// Wakes every enemy of the wave.
    void ShowAllEnemy();
    /// Wakes the next group, its behaviours one frame apart; nothing while a group is waking.
    void ShowNextGroup();

    /// A `KEY` wave hands the session its key when it is cleared.
    bool givesKey() const override { return getKeyType == GETKEYTYPE::KEY; }

    void awake() override;
    void update() override;
    void onTriggerEnter(rt::Collider& other) override;

private:
    // A behaviour the wave holds asleep, with the entity it belongs to.
    struct Held {
        rt::EntityRef owner;
        rt::Behaviour* behaviour;
    };

    void makeRoom();
    rt::Routine setUp();
    rt::Routine show(rt::EntityRef character);
    rt::Routine wakeGroup();
    void holdAsleep(rt::Entity& enemy);
    bool wake(const Held& held);
    void tell(rt::Entity& enemy);
    void glideCamera();
    void checkProgress();
    /// The 1-based group number at showOrderGroup[index], or 0 (after an error line) when it names no group.
    int groupNumberAt(size_t index) const;
    void setGroupActive(int groupNumber, bool active);
    void holdScene(Player* player, CameraFollow* follow, bool hold);
    CameraFollow* follow() const;

    rt::EntityRef mainCamera_;          // the entity of the scene's CameraFollow
    rt::AudioSource* soundWarningScr_ = nullptr;
    std::vector<Held> listMono_;        // every held behaviour of the wave's enemies
    std::vector<rt::EntityRef> listEnemyNeedKill_;
};

template <> struct rt::EnumNames<GroupEnemySystem::SHOWENEMYTYPE> {
    static constexpr std::array names{"ShowAll", "OneByOne"};
};
template <> struct rt::EnumNames<GroupEnemySystem::GETKEYTYPE> {
    static constexpr std::array names{"KEY", "NOKEY"};
};

/// Read from {"miniGroup": ["Grunt 1", "Grunt 2"]}.
template <> struct rt::FieldCodec<GroupEnemySystem::GroupMiniEnemy> {
    static constexpr const char* type = "GroupMiniEnemy";
    static void read(const Json& j, GroupEnemySystem::GroupMiniEnemy& v, FieldContext& c);
    static Json write(const GroupEnemySystem::GroupMiniEnemy& v);
};
