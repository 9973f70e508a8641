/*
 * Plays one state of a controller at a time. Each late update follows at most one transition,
 * advances the state's time, fires the clip events that were crossed and puts the due frame on the
 * SpriteRenderer. Setters store parameter values as floats, which transitions test at the next
 * step. ready() has to run before values, state or clips are used, because it rebuilds them after
 * the controller or override set is swapped. epoch_ changes with every such rebuild or state
 * entry, which lets event dispatch notice that a handler has switched something.
 */
#include "runtime/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "runtime/anim/AnimatorController.h"
#include "runtime/anim/AnimatorOverride.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteSheet.h"

namespace rt {
namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorCondition::Mode;

// One bit per type lets a single mask accept several: kNumbers allows setFloat and setInt to write
// to either kind of number.
constexpr int bit(Type t) { return 1 << static_cast<int>(t); }
constexpr int kNumbers = bit(Type::Float) | bit(Type::Int);
constexpr int kMaxLoopsPerStep = 4;  // a huge step (a stall) fires each event at most this often
const std::string kNoState;

// A set matters to this controller only if it swaps at least one of the controller's own clips;
// sets made for other characters are passed over.
bool replacesAny(const AnimatorOverride& set, const AnimatorController& controller) {
    for (const AnimatorClip& c : controller.clips(nullptr))
        if (set.clipFor(c.ref) != c.ref) return true;
    return false;
}

}  // namespace

void Animator::awake() {
    ready();
    // The sets that may be switched on later (a gun picked up in play) get their clips and sheets
    // now, so the switch reads no file and allocates nothing.
    if (controller)
        for (const AnimatorOverride* set : AnimatorOverride::loaded())
            if (replacesAny(*set, *controller)) controller->clips(set);
}

void Animator::onEnable() {
    // Without restartOnEnable, an entity that is switched back on continues in the state and at
    // the time it had.
    if (restartOnEnable && ready()) enter(controller->entryState());
}

void Animator::lateUpdate() { advance(useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime); }

bool Animator::ready() {
    if (controller == builtFor_ && overrides == builtOverrides_) return controller != nullptr;
    ++epoch_;
    // Values and state index belong to one controller, so a new one starts from its defaults and
    // entry state. A change of overrides alone keeps both and only exchanges the clips.
    if (controller != builtFor_) {
        builtFor_ = controller;
        values_.clear();
        state_ = -1;
        if (controller)
            for (const AnimatorParameter& p : controller->parameters()) values_.push_back(p.defaultValue);
    }
    builtOverrides_ = overrides;
    clips_ = controller ? &controller->clips(overrides) : nullptr;
    if (!controller) return false;
    shownFrame_ = -1;  // a new set shows its own frame at once, in the same state and time
    if (state_ < 0) enter(controller->entryState());
    else showFrame();
    return true;
}

void Animator::advance(float seconds) {
    if (!ready()) return;
    followTransition();
    // Runs after the transitions, so a transient trigger gets one step in which to be used and is
    // then cleared, used or not.
    dropTransientTriggers();
    // Looked up after the transition, so time and events already belong to the new state.
    const AnimatorClip& clip = (*clips_)[static_cast<size_t>(state_)];
    const float from = time_;
    // A negative speed holds the clip still instead of playing it backwards. Both speeds multiply:
    // 0.02 s at speed 2 in a state of speed 0.5 advances 0.02 s.
    time_ += std::max(0.0f, seconds * speed * controller->states()[static_cast<size_t>(state_)].speed);
    fireEvents(clip, from, time_);
    showFrame();
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // A negative exitTime means there is none. Normalized time keeps growing over loops, so with a
    // clip of 0.5 s an exitTime of 0.75 holds from 0.375 s on, in later loops too.
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    // All conditions must hold; a transition with an empty list depends on its exit time alone.
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case Mode::Greater: holds = v > c.threshold; break;
            case Mode::Less: holds = v < c.threshold; break;
            case Mode::Equals: holds = v == c.threshold; break;
            case Mode::NotEquals: holds = v != c.threshold; break;
            case Mode::True:
            case Mode::Trigger: holds = v != 0; break;
            case Mode::False: holds = v == 0; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::followTransition() {
    const auto tryAll = [&](const std::vector<AnimatorTransition>& list, bool fromAny) {
        for (const AnimatorTransition& t : list) {
            if (fromAny && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!conditionsHold(t)) continue;
            // The triggers this transition tested are used up; other triggers stay set.
            for (const AnimatorCondition& c : t.conditions)
                if (c.mode == Mode::Trigger) values_[static_cast<size_t>(c.parameter)] = 0;
            enter(t.to);
            return true;
        }
        return false;
    };
    // Transitions from any state come before the state's own, and within a list the first that
    // holds wins.
    return tryAll(controller->anyTransitions(), true) ||
           tryAll(controller->states()[static_cast<size_t>(state_)].transitions, false);
}

void Animator::dropTransientTriggers() {
    const std::vector<AnimatorParameter>& parameters = controller->parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].transient) values_[i] = 0;
}

// Entering the current state again restarts it. Resetting shownFrame_ forces the sprite to be set
// even if the new clip begins on the same frame number.
void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    shownFrame_ = -1;
    ++epoch_;
    showFrame();
}

void Animator::fireEvents(const AnimatorClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from || !clip.clip) return;
    // Each event fires when playback crosses its time: in [from, to), once per loop.
    const float frameSeconds = 1.0f / clip.clip->fps;
    // time_ is not wrapped, so loops are counted from it. At 10 fps with a 0.5 s clip, a step from
    // 0.45 to 0.55 spans loops 0 and 1: frame 4 at 0.4 is past, while frame 0 of loop 1, at 0.5,
    // fires. A clip that does not loop stays on loop 0, so its events do not repeat.
    const int firstLoop = clip.loop && clip.length > 0 ? static_cast<int>(std::floor(from / clip.length)) : 0;
    const int lastLoop = clip.loop && clip.length > 0 ? static_cast<int>(std::floor(to / clip.length)) : 0;
    const uint32_t epoch = epoch_;
    for (int loop = firstLoop; loop <= std::min(lastLoop, firstLoop + kMaxLoopsPerStep); ++loop) {
        for (size_t i = 0; i < clip.events.size(); ++i) {
            const AnimationEvent& e = clip.events[i];
            const float at = static_cast<float>(loop) * clip.length + static_cast<float>(e.frame) * frameSeconds;
            if (at < from || at >= to) continue;
            // Zero means that no behaviour took the message; the event's address is remembered so
            // that a looping clip warns once.
            if (entity().sendMessage(e.operation, e.arg) == 0 &&
                std::find(unheardEvents_.begin(), unheardEvents_.end(), &e) == unheardEvents_.end()) {
                unheardEvents_.push_back(&e);
                Log::warning("Animation event \"" + e.operation + "\" of clip \"" + clip.ref + "\": no behaviour of \"" +
                             entity().name() + "\" has that operation");
            }
            if (epoch != epoch_) return;  // the event changed the state or the clips: the rest is stale
        }
    }
}

void Animator::showFrame() {
    const AnimatorClip& clip = (*clips_)[static_cast<size_t>(state_)];
    if (!clip.clip || clip.clip->frames.empty()) return;
    const int count = static_cast<int>(clip.clip->frames.size());
    // At 10 fps, 0.73 s gives frame 7; with five frames a looping clip shows frame 2 and any other
    // stays on its last, 4.
    int frame = static_cast<int>(std::floor(time_ * clip.clip->fps));
    frame = clip.loop ? frame % count : std::min(frame, count - 1);
    // The sprite is written only when the frame changes, so one set by other code stays until
    // then.
    if (frame == shownFrame_) return;
    auto* renderer = entity().get<SpriteRenderer>();
    if (!renderer) return;  // one added later still gets this frame
    renderer->sprite = clip.clip->frames[static_cast<size_t>(frame)];
    shownFrame_ = frame;
}

void Animator::warnOnce(const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    warned_.push_back(message);
    Log::warning(message);
}

// Gives the index into values_, or -1 after a warning when there is no controller, no such name or
// a type outside the mask; callers then leave the values alone.
int Animator::parameter(std::string_view name, int typeMask, const char* asked) const {
    if (!controller) {
        warnOnce("Animator of \"" + entity().name() + "\" has no controller");
        return -1;
    }
    const int i = controller->parameterIndex(name);
    if (i < 0) warnOnce("Animator \"" + controller->name() + "\" has no parameter \"" + std::string(name) + "\"");
    else if (!(typeMask & bit(controller->parameters()[static_cast<size_t>(i)].type)))
        warnOnce("Animator \"" + controller->name() + "\": parameter \"" + std::string(name) + "\" is not a " + asked);
    else return i;
    return -1;
}

void Animator::setFloat(std::string_view name, float value) {
    // Builds the values first, so one set before the first step is not wiped by a later rebuild.
    ready();
    if (const int i = parameter(name, kNumbers, "number"); i >= 0) values_[static_cast<size_t>(i)] = value;
}

void Animator::setInt(std::string_view name, int value) {
    ready();
    if (const int i = parameter(name, kNumbers, "number"); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

void Animator::setBool(std::string_view name, bool value) {
    ready();
    if (const int i = parameter(name, bit(Type::Bool), "bool"); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    ready();
    if (const int i = parameter(name, bit(Type::Trigger), "trigger"); i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    ready();
    if (const int i = parameter(name, bit(Type::Trigger), "trigger"); i >= 0) values_[static_cast<size_t>(i)] = 0;
}

float Animator::getFloat(std::string_view name) const {
    // A const getter cannot rebuild; after a controller swap the new indices would not fit the old
    // values, so it returns 0 until ready() has run.
    const int i = controller == builtFor_ ? parameter(name, kNumbers, "number") : -1;
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}

// Rounds rather than truncates: a float parameter of 2.6 reads as 3.
int Animator::getInt(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }

bool Animator::getBool(std::string_view name) const {
    // Triggers are accepted too, showing whether one is still waiting to be used.
    const int i = controller == builtFor_ ? parameter(name, bit(Type::Bool) | bit(Type::Trigger), "bool") : -1;
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// Unlike the getters, this and hasTrigger give no warning, so callers can probe for optional
// parameters.
bool Animator::hasParameter(std::string_view name) const { return controller && controller->parameterIndex(name) >= 0; }

bool Animator::hasTrigger(std::string_view name) const {
    const int i = controller ? controller->parameterIndex(name) : -1;
    return i >= 0 && controller->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger;
}

// Switches at once without testing conditions, and restarts the state if it is already playing.
void Animator::play(std::string_view state) {
    if (!ready()) return;
    const int s = controller->stateIndex(state);
    if (s < 0) {
        warnOnce("Animator \"" + controller->name() + "\" has no state \"" + std::string(state) + "\"");
        return;
    }
    enter(s);
}

const std::string& Animator::currentStateName() const {
    return controller && controller == builtFor_ && state_ >= 0 ? controller->states()[static_cast<size_t>(state_)].name
                                                                : kNoState;
}

float Animator::normalizedTime() const {
    if (!clips_ || state_ < 0) return 0;
    const float length = (*clips_)[static_cast<size_t>(state_)].length;
    return length > 0 ? time_ / length : 1;  // a state without a clip is over at once
}

// Equals time_ for a state whose clip has a length, and 0 for one without.
float Animator::currentStateTime() const {
    return clips_ && state_ >= 0 ? (*clips_)[static_cast<size_t>(state_)].length * normalizedTime() : 0;
}

float Animator::clipLength(std::string_view name) const {
    if (!controller) return 0;
    for (const AnimatorClip& c : controller->clips(overrides)) {
        // Lets "shoot" find "hero/shoot". Without a slash, rfind returns npos and adding 1 wraps
        // to 0, so the whole name is compared; the first match wins.
        const std::string_view shortName = std::string_view(c.ref).substr(c.ref.rfind('/') + 1);
        if (c.ref == name || shortName == name) return c.length;
    }
    return 0;
}

}  // namespace rt
