#pragma once
#include <array>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "runtime/core/CastTable.h"
#include "runtime/core/TypeId.h"

#include "runtime/core/Routine.h"
#include "runtime/core/Value.h"

namespace rt {

class Entity;
class World;
class TypeInfo;
class Collider;
struct Collision;
struct Time;
class Random;

/// The base of all game code: a component of one entity with lifecycle, per-frame and contact
/// callbacks (all empty by default). The World calls them in the frame order of the runtime.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Entity& entity() const { return *entity_; }
    World& world() const;
    const Time& time() const;
    Random& random() const;
    /// The registered class of this behaviour, or null for an unregistered one.
    const TypeInfo* type() const { return type_; }
    /// This behaviour as a T (its class, a base or an interface), or null when it is none: what
    /// dynamic_cast says, asked once per class and type and then read from the class's table.
    template <class T> T* as();
    template <class T> const T* as() const { return const_cast<Behaviour*>(this)->as<T>(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True when enabled and its entity is live.
    bool isActiveAndEnabled() const;

    // Routines: started at once up to the first wait; stopped by deactivation and destruction.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls of this behaviour's own operations by name, in game seconds.
    void invoke(std::string_view operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float rate);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;
    bool isInvoking() const;

    /// Runs one of this behaviour's registered operations by name; false when it has none of that name.
    bool call(std::string_view operation, const Value& arg = {});

    // Lifecycle callbacks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Contact callbacks, delivered after the physics step.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    /// The contact callbacks; a behaviour hears only those its class has of its own.
    enum class Contact : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    bool hears(Contact c) const { return (contacts_ >> static_cast<int>(c)) & 1u; }

    /// Makes a behaviour of type T with its registered defaults, not yet attached.
    template <class T> static std::unique_ptr<T> make() {
        auto b = construct<T>();
        b->type_ = findType(typeid(T));
        return b;
    }
    /// Makes a behaviour of type T that knows which per-frame steps its class has.
    template <class T> static std::unique_ptr<T> construct() {
        auto b = std::make_unique<T>();
        b->steps_ = stepsOf<T>();
        b->contacts_ = contactsOf<T>();
        return b;
    }

protected:
    Behaviour() = default;

private:
    friend class Entity;
    friend class World;
    friend class TypeInfo;
    static const TypeInfo* findType(const std::type_info& t);
    template <class T> T* learnCast(uint32_t typeId);

    // The per-frame steps a class has of its own; the world calls no other. A class whose step it
    // cannot see (declared out of reach) keeps it.
    enum Step : uint8_t { kUpdate, kLateUpdate, kFixedUpdate, kStepCount };
    static constexpr uint8_t kEveryStep = (1 << kStepCount) - 1;
    template <class T> static constexpr uint8_t stepsOf() {
        using Inherited = void (Behaviour::*)();
        uint8_t steps = kEveryStep;
        if constexpr (requires { &T::update; }) if (std::is_same_v<decltype(&T::update), Inherited>) steps &= ~(1 << kUpdate);
        if constexpr (requires { &T::lateUpdate; }) if (std::is_same_v<decltype(&T::lateUpdate), Inherited>) steps &= ~(1 << kLateUpdate);
        if constexpr (requires { &T::fixedUpdate; }) if (std::is_same_v<decltype(&T::fixedUpdate), Inherited>) steps &= ~(1 << kFixedUpdate);
        return steps;
    }
    static constexpr uint8_t kEveryContact = 0x1f;
    template <class T> static constexpr uint8_t contactsOf() {
        using Trigger = void (Behaviour::*)(Collider&);
        using Touch = void (Behaviour::*)(const Collision&);
        auto without = [](Contact c) { return static_cast<uint8_t>(~(1u << static_cast<int>(c))); };
        uint8_t contacts = kEveryContact;
        if constexpr (requires { &T::onTriggerEnter; }) if (std::is_same_v<decltype(&T::onTriggerEnter), Trigger>) contacts &= without(Contact::TriggerEnter);
        if constexpr (requires { &T::onTriggerStay; }) if (std::is_same_v<decltype(&T::onTriggerStay), Trigger>) contacts &= without(Contact::TriggerStay);
        if constexpr (requires { &T::onTriggerExit; }) if (std::is_same_v<decltype(&T::onTriggerExit), Trigger>) contacts &= without(Contact::TriggerExit);
        if constexpr (requires { &T::onCollisionEnter; }) if (std::is_same_v<decltype(&T::onCollisionEnter), Touch>) contacts &= without(Contact::CollisionEnter);
        if constexpr (requires { &T::onCollisionExit; }) if (std::is_same_v<decltype(&T::onCollisionExit), Touch>) contacts &= without(Contact::CollisionExit);
        return contacts;
    }

    Entity* entity_ = nullptr;
    CastTable* casts_ = nullptr;  // of its class; set when it is attached
    const TypeInfo* type_ = nullptr;
    uint8_t steps_ = kEveryStep;
    uint8_t contacts_ = kEveryContact;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // onEnable ran without a matching onDisable
    std::array<int32_t, kStepCount> stepSlots_{-1, -1, -1};  // index in the world's list of each step, -1 if none
};

template <class T> T* Behaviour::as() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Plain, Behaviour>) {
        return this;
    } else {
        const uint32_t id = TypeId::of<Plain>();
        const int32_t offset = casts_ ? casts_->offset(id) : CastTable::kUnknown;
        if (offset == CastTable::kUnknown) return learnCast<Plain>(id);
        if (offset == CastTable::kNotA) return nullptr;
        return std::launder(reinterpret_cast<Plain*>(reinterpret_cast<char*>(this) + offset));
    }
}

template <class T> T* Behaviour::learnCast(uint32_t typeId) {
    T* t = dynamic_cast<T*>(this);
    if (casts_)
        casts_->remember(typeId, t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(this)) : CastTable::kNotA);
    return t;
}

}  // namespace rt
