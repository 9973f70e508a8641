#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

class DartButtonUI;

/// The one dart of a scene's skill buttons: a press throws it at its button unless it is already
/// flying, and the actions of the buttons pressed run once it has landed. The dart is made once,
/// under this entity (a full-screen rectangle of the HUD, drawn over its buttons), and shown again
/// for each throw, so a throw in play allocates nothing.
class DartButtonManager final : public rt::Behaviour {
public:
    /// The scene's manager; set at its first frame, cleared when it goes.
    static DartButtonManager* Instance;
    /// The buttons whose actions wait for the dart in flight.
    static std::vector<DartButtonUI*> ActionButton;

    rt::TemplateRef dartUiFx;  ///< the dart (a DartChooseUiFx)
    bool isWorking = false;    ///< a dart is in flight

    /// Throws the dart at `uiPoint` (1280x720 UI units from the top-left); false, and nothing
    /// thrown, while a dart is already flying.
    bool SpawnDartFX(rt::Vec2 uiPoint);
    /// The dart is gone: the manager is free again and every waiting action runs once.
    void CallButtonAction();

    void start() override;
    void onDestroy() override;

private:
    rt::EntityRef dart_;
};
