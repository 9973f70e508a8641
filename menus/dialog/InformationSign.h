#pragma once
#include <array>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

/// A sign by the road: its picture and message fade in while the character is near. It may keep
/// an on-screen control hidden until the character first reads it, and may keep an item at hand
/// (a new one once the last is taken or gone, at most every `spawnDelay` seconds). It shows the
/// touch help while the on-screen controls show, the keyboard help otherwise.
class InformationSign final : public rt::Behaviour {
public:
    enum class SetButton { None, Jump, Weapon, Dash };
    enum class DetectZone { Circle, Box };

    // Configured.
    SetButton activeButton = SetButton::None;
    DetectZone detectZone = DetectZone::Circle;
    float radius = 1;          ///< of the circle, units
    float detectHigh = 3;      ///< height of the 1-unit-wide box, units
    const rt::AudioClip* sound = nullptr;
    rt::EntityRef spriteRenderer;  ///< the sign's picture; its own entity's when not set
    rt::EntityRef inforContainer;  ///< the message, shown while the character is near
    rt::EntityRef mobileTut, windowsTut;  ///< touch and keyboard help
    bool spawnItem = false;
    rt::TemplateRef item;
    float spawnDelay = 2;      ///< game seconds between supplies
    rt::Vec2 localOffset{0, 0.5f};

    // Run-time state.
    rt::Color oriColor, colorTransparent;
    bool playerInArea = false;
    rt::EntityRef currentItemAvailable;
    bool isSpawning = false;

    /// Looks for the character (every 0.1 s from 1 s after the start).
    void Check();
    /// Supplies the item unless the last one is still there.
    void Spawn();

    void start() override;

private:
    bool playerNear() const;
    void turnButton(bool show) const;
    void showHelp() const;
    void fadeTo(rt::Color color);

    rt::RoutineId fade_;
};

template <> struct rt::EnumNames<InformationSign::SetButton> {
    static constexpr std::array names{"None", "Jump", "Weapon", "Dash"};
};
template <> struct rt::EnumNames<InformationSign::DetectZone> {
    static constexpr std::array names{"Circle", "Box"};
};
