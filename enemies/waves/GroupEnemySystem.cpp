/*
 * Runs an arena wave from sleep to reward. Start-up switches off the enemies' own behaviours and
 * records them in listMono_; the trigger then starts show(), which waits while update() glides the
 * camera through isCameraLooking. Afterwards it wakes either everything or the first group, and
 * sets isWorked so that update() begins to poll listEnemyNeedKill_. When no enemy in that list is
 * active, the next group wakes or the wave ends.
 */
#include "enemies/waves/GroupEnemySystem.h"

#include <algorithm>
#include <cmath>

#include "enemies/waves/GroupEnemySystemUI.h"
#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "runtime/anim/Animator.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/Drawable.h"
#include "session/GameManager.h"
#include "session/RecordCodec.h"
#include "session/SoundManager.h"

namespace {

constexpr float kArrived = 0.1f;  // units, in x and in y, at which a glide leg ends
const char* const kWrongOrder = "WRONG SET ORDER, MUST LOWER THAN OR EQUAL ENEMY GROUP NUMBER";

// The runtime's parts (looks, colliders, body, animation, sound) stay on, so a sleeping enemy is
// seen standing where it was placed; its own behaviours are what sleep.
bool sleepsInWave(rt::Behaviour& b) {
    return b.enabled() && !b.as<rt::Drawable>() && !b.as<rt::Collider>() && !b.as<rt::Rigidbody2D>() &&
           !b.as<rt::Animator>() && !b.as<rt::AudioSource>();
}

bool near(rt::Vec3 a, rt::Vec3 b) { return std::abs(a.x - b.x) < kArrived && std::abs(a.y - b.y) < kArrived; }

}  // namespace

void rt::FieldCodec<GroupEnemySystem::GroupMiniEnemy>::read(const Json& j, GroupEnemySystem::GroupMiniEnemy& v,
                                                           FieldContext& c) {
    record_codec::expectObject(j, {"miniGroup"}, c);
    record_codec::readMember(j, "miniGroup", v.miniGroup, c);
}

rt::Json rt::FieldCodec<GroupEnemySystem::GroupMiniEnemy>::write(const GroupEnemySystem::GroupMiniEnemy& v) {
    return {{"miniGroup", FieldCodec<std::vector<EntityRef>>::write(v.miniGroup)}};
}

void GroupEnemySystem::awake() {
    // May find no camera yet, depending on creation order; show() tries again.
    if (CameraFollow::Instance) mainCamera_ = CameraFollow::Instance->entity().ref();
    makeRoom();
    startRoutine(setUp());
    soundWarningScr_ = &entity().add<rt::AudioSource>();
    soundWarningScr_->playOnAwake = false;
    soundWarningScr_->clip = soundWarning;
    soundWarningScr_->loop = true;
    // The same conditions are tested in show(), which then skips the glide but still runs the
    // wave.
    if (!targetCameraLook || moveCameraSpeed <= 0)
        rt::Log::error("GroupEnemySystem \"" + entity().name() +
                       "\": needs a targetCameraLook and a moveCameraSpeed above 0; the wave starts without the camera glide");
}

// Everything the wave will hold is made with the level, so no later frame allocates.
void GroupEnemySystem::makeRoom() {
    size_t enemies = 0;
    size_t behaviours = 0;
    for (const GroupMiniEnemy& group : EnemyGroup)
        for (const rt::EntityRef& enemy : group.miniGroup) {
            ++enemies;
            if (enemy) behaviours += enemy->behaviours().size();
        }
    // Upper bounds: an enemy with 6 behaviours counts as 6, though its drawables, colliders and
    // the like are never held.
    listEnemyNeedKill_.reserve(enemies);
    listMono_.reserve(behaviours);
    rt::Entity& marker = world().create("FollowLastEnemy-GroupEnemySystem");
    marker.setPosition(entity().position());
    lastEnemyPosition = marker.ref();
}

// One frame late, so that every enemy of the wave has been created first.
rt::Routine GroupEnemySystem::setUp() {
    co_await rt::nextFrame();
    for (const GroupMiniEnemy& group : EnemyGroup)
        for (const rt::EntityRef& enemy : group.miniGroup) {
            if (!enemy) continue;
            // Must come before the entity is activated or hidden below, so that a shown enemy is
            // already asleep.
            holdAsleep(*enemy);
            enemy->setActive(showEnemyType == SHOWENEMYTYPE::ShowAll);
            // A ShowAll wave fills its kill list once, here; a OneByOne wave replaces the list in
            // wakeGroup() for each group.
            if (showEnemyType == SHOWENEMYTYPE::ShowAll) listEnemyNeedKill_.push_back(enemy);
        }
    // The first group to come shows from the start, asleep.
    if (!showOrderGroup.empty() && showOrderGroup[0] >= 1 && showOrderGroup[0] <= static_cast<int>(EnemyGroup.size()))
        setGroupActive(showOrderGroup[0], true);
}

// Only behaviours enabled at this moment are recorded, so one that was placed switched off is not
// switched on by the wake.
void GroupEnemySystem::holdAsleep(rt::Entity& enemy) {
    for (const auto& b : enemy.behaviours())
        if (sleepsInWave(*b)) {
            listMono_.push_back({enemy.ref(), b.get()});
            b->setEnabled(false);
        }
}

void GroupEnemySystem::onTriggerEnter(rt::Collider& other) {
    // isWorked is set only at the end of show(), so isCameraLooking has to keep out a second entry
    // during the glide.
    if (isWorked || isCameraLooking || !other.entity().get<Player>()) return;
    startRoutine(show(other.entity().ref()));
}

rt::Routine GroupEnemySystem::show(rt::EntityRef character) {
    // Looked up anew at each use, because the character may be gone by the time the glide ends.
    const auto player = [character] { return character ? character->get<Player>() : nullptr; };
    if (!mainCamera_ && CameraFollow::Instance) mainCamera_ = CameraFollow::Instance->entity().ref();
    SoundManager::PlaySfx(soundShowUp);
    // From here update() moves the camera. If this is false the wait below is skipped, and the
    // hold is released in the same pass.
    isCameraLooking = targetCameraLook && moveCameraSpeed > 0 && follow();
    // Both legs are measured from this point, so it must be taken before the first glide step.
    if (isCameraLooking) mainCameraStartPoint = mainCamera_->position();
    moveCameraPercent = 0;
    moveCameraToTarget = true;
    holdScene(player(), follow(), true);
    while (isCameraLooking) co_await rt::nextFrame();
    holdScene(player(), follow(), false);
    if (showEnemyType == SHOWENEMYTYPE::OneByOne) ShowNextGroup();
    else ShowAllEnemy();
    // Set last, so checkProgress() cannot take a wave that has not been woken yet for a cleared
    // one.
    isWorked = true;
}

void GroupEnemySystem::holdScene(Player* player, CameraFollow* camera, bool hold) {
    // Held means standing too: a key held down would walk it on, unseen, while the camera looks away.
    // A character lost during the glide stays down: the continue offer brings it back.
    if (player && !(player->isDead && !hold)) {
        player->PausePlayer(hold);
        player->forceStannding = hold;
    }
    // The follow behaviour is off while held, or it would compete with glideCamera() for the
    // camera's position.
    if (camera) camera->setEnabled(!hold);
    if (GroupEnemySystemUI::Instance) GroupEnemySystemUI::Instance->ShowWarning(hold);
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic(hold);
    if (!soundWarningScr_) return;
    if (hold && soundWarning) {
        soundWarningScr_->volume = SoundManager::SoundVolume();
        soundWarningScr_->play();
    } else {
        soundWarningScr_->stop();
    }
}

CameraFollow* GroupEnemySystem::follow() const { return mainCamera_ ? mainCamera_->get<CameraFollow>() : nullptr; }

void GroupEnemySystem::update() {
    if (isCameraLooking) glideCamera();
    if (isWorked && !isFinishUse) checkProgress();
}

void GroupEnemySystem::glideCamera() {
    rt::Entity* camera = mainCamera_.get();
    rt::Entity* target = targetCameraLook.get();
    // Losing the camera or the target ends the glide; otherwise show() would wait for ever with
    // the character held.
    if (!camera || !target) {
        isCameraLooking = false;
        return;
    }
    // At speed 5, a frame of 0.02 s adds 0.1, so a leg takes about 10 frames, or 0.2 s. The clamp
    // below stops the last step from overshooting.
    moveCameraPercent += moveCameraSpeed * time().deltaTime;
    const float p = std::clamp(moveCameraPercent, 0.0f, 1.0f);
    // Keeps the camera's own depth; only x and y move towards the target.
    const rt::Vec3 look{target->position().xy(), mainCameraStartPoint.z};
    if (moveCameraToTarget) {
        camera->setPosition(rt::Vec3::lerp(mainCameraStartPoint, look, p));
        if (near(camera->position(), look)) {
            // Turns round for the way back, which interpolates from the target to the start and so
            // needs its share to begin at 0 again.
            moveCameraToTarget = false;
            moveCameraPercent = 0;
        }
    } else {
        camera->setPosition(rt::Vec3::lerp(look, mainCameraStartPoint, p));
        if (near(camera->position(), mainCameraStartPoint)) isCameraLooking = false;
    }
}

void GroupEnemySystem::checkProgress() {
    int live = 0;
    for (const rt::EntityRef& enemy : listEnemyNeedKill_) {
        // Destroyed and deactivated enemies both count as gone.
        if (!enemy || !enemy->activeInHierarchy()) continue;
        ++live;
        // With several alive, the last one in the list wins. When none is left the marker keeps
        // the last position it was given.
        if (lastEnemyPosition) lastEnemyPosition->setPosition(enemy->position());
    }
    if (live > 0) return;
    // Reached every frame while the next group is still waking, since the list holds the old group
    // until then; isShowingNextGroup turns the extra calls away.
    if (showEnemyType == SHOWENEMYTYPE::OneByOne) ShowNextGroup();
    else KillTheLastEnemyEvent();
}

void GroupEnemySystem::ShowAllEnemy() {
    // tell() runs for each woken behaviour, so an enemy with two held behaviours gets its messages
    // twice.
    for (const Held& held : listMono_)
        if (wake(held)) tell(*held.owner);
}

// Enabled again only while it is still one of its entity's behaviours.
bool GroupEnemySystem::wake(const Held& held) {
    rt::Entity* enemy = held.owner.get();
    if (!enemy) return false;
    const auto& behaviours = enemy->behaviours();
    // Compares addresses only. The stored pointer is not followed until it is found in the living
    // entity's list, as the behaviour may have been removed meanwhile.
    const bool stillThere = std::any_of(behaviours.begin(), behaviours.end(),
                                        [&held](const auto& b) { return b.get() == held.behaviour; });
    if (stillThere) held.behaviour->setEnabled(true);
    return stillThere;
}

// Messages by name need no receiver: an enemy without such an operation skips them.
void GroupEnemySystem::tell(rt::Entity& enemy) {
    if (!sendMessage) return;
    enemy.sendMessage(trySendAMessage);
    enemy.sendMessage("IPlay");
}

void GroupEnemySystem::ShowNextGroup() { startRoutine(wakeGroup()); }

rt::Routine GroupEnemySystem::wakeGroup() {
    if (isShowingNextGroup) co_return;
    isShowingNextGroup = true;
    // All groups have had their turn. The flag stays set on this path, so later calls return at
    // the top.
    if (currentGroup >= static_cast<int>(EnemyGroup.size())) {
        KillTheLastEnemyEvent();
        co_return;
    }
    // With showOrderGroup {2, 1}, currentGroup 0 gives group 2, which is EnemyGroup[1].
    const int n = groupNumberAt(static_cast<size_t>(currentGroup));
    if (n == 0) co_return;  // stuck on purpose: the error was logged once
    setGroupActive(n, true);
    const std::vector<rt::EntityRef>& group = EnemyGroup[static_cast<size_t>(n - 1)].miniGroup;
    for (const rt::EntityRef& enemy : group)
        for (const Held& held : listMono_) {
            if (!(held.owner == enemy) || !wake(held)) continue;
            co_await rt::nextFrame();  // behaviours wake one frame apart
            // The enemy may have been destroyed during the frame just waited, so it is checked
            // again.
            if (enemy) tell(*enemy);
        }
    // Swapped in only after the whole group is awake; the counter then moves on. An empty group
    // has nobody alive, so the next check passes straight to the following one.
    listEnemyNeedKill_.assign(group.begin(), group.end());
    isShowingNextGroup = false;
    ++currentGroup;
}

int GroupEnemySystem::groupNumberAt(size_t index) const {
    // An index past the end reads as 0, which is not a valid number and falls through to the
    // error.
    const int n = index < showOrderGroup.size() ? showOrderGroup[index] : 0;
    if (n >= 1 && n <= static_cast<int>(EnemyGroup.size())) return n;
    rt::Log::error(std::string(kWrongOrder) + " (GroupEnemySystem \"" + entity().name() + "\", showOrderGroup[" +
                   std::to_string(index) + "] = " + (index < showOrderGroup.size() ? std::to_string(n) : "missing") +
                   ", " + std::to_string(EnemyGroup.size()) + " groups)");
    return 0;
}

// Needs a number from 1 to the group count; callers check it first, as the index is not checked
// here.
void GroupEnemySystem::setGroupActive(int groupNumber, bool active) {
    for (const rt::EntityRef& enemy : EnemyGroup[static_cast<size_t>(groupNumber - 1)].miniGroup)
        if (enemy) enemy->setActive(active);
}

void GroupEnemySystem::KillTheLastEnemyEvent() {
    if (isFinishUse) return;
    // Stops update() from polling and makes a second call do nothing, so the key and the sounds
    // come once.
    isFinishUse = true;
    SoundManager::PlaySfx(soundClean);
    if (getKeyType == GETKEYTYPE::KEY) {
        if (GameManager::Instance) GameManager::Instance->isHasKey(true);
        SoundManager::PlaySfx(soundGetKey);
    }
    if (GroupEnemySystemUI::Instance) GroupEnemySystemUI::Instance->ShowClean();
}
