#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Behaviour.h"

namespace rt {

class AnimatorController;
class AnimatorOverride;
struct AnimationEvent;
struct AnimatorClip;
struct AnimatorTransition;

/// Plays an AnimatorController on its entity: keeps the parameters, follows transitions, advances
/// the state's clip in the late step, sets the sprite of the entity's SpriteRenderer and runs the
/// clip's key-frame events as messages to the entity. A disabled animator holds its pose.
class Animator : public Behaviour {
public:
    const AnimatorController* controller = nullptr;
    const AnimatorOverride* overrides = nullptr;  ///< replacement clips, switched at any time
    float speed = 1;                              ///< playback factor for every state
    bool useUnscaledTime = false;                 ///< run on real time (menus while the game is paused)
    bool restartOnEnable = false;                 ///< each enabling plays from the entry state (pooled effects)

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    /// Sets a trigger; it stays set until a transition that tests it fires (or resetTrigger). A
    /// transient one is also dropped by the next transition check (in the late step) that leaves it unused.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    /// True when the controller has a trigger of this name (a bool of the same name is no trigger).
    bool hasTrigger(std::string_view name) const;

    /// Enters a state at once, from its beginning.
    void play(std::string_view state);
    /// The current state's name; empty without a controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    /// Seconds played over the clip's length (loops count: 2.5 is halfway through the third loop).
    float normalizedTime() const;
    /// Seconds the current state has played, loops included.
    float currentStateTime() const;
    /// Seconds of the first state clip named `clip` ("hero/run" or just "run") as played now,
    /// override set included; 0 when there is none.
    float clipLength(std::string_view clip) const;

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    /// Follows a transition if one is due, then plays `seconds` of the state (scaled by the speeds).
    void advance(float seconds);

private:
    bool ready();
    int parameter(std::string_view name, int typeMask, const char* asked) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool followTransition();
    void dropTransientTriggers();
    void enter(int state);
    void fireEvents(const AnimatorClip& clip, float from, float to);
    void showFrame();
    void warnOnce(const std::string& message) const;

    const AnimatorController* builtFor_ = nullptr;
    const AnimatorOverride* builtOverrides_ = nullptr;
    const std::vector<AnimatorClip>* clips_ = nullptr;
    std::vector<float> values_;  // by parameter index; bools and triggers as 0 or 1
    int state_ = -1;
    float time_ = 0;       // seconds into the state, loops included
    int shownFrame_ = -1;  // the frame last handed to the renderer
    uint32_t epoch_ = 0;   // changes with each state entry or rebuild: events stop when it does
    mutable std::vector<std::string> warned_;
    std::vector<const AnimationEvent*> unheardEvents_;  // events already reported as having no receiver
};

}  // namespace rt
