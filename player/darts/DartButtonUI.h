#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// A skill button: pressed (its Button's click, bound in data, or its key or pad button through the
/// input bridge, all calling OnClick), it
/// throws the scene's dart at itself, and once the dart has landed it asks `target` to run the
/// operation `message` with `setValue`. A target without that operation is passed over. A HUD made
/// before its level's character names the target by tag instead (`targetTag`), found as the dart lands.
class DartButtonUI final : public rt::Behaviour {
public:
    rt::EntityRef target;
    std::string targetTag;  ///< with no `target`: the first entity with this tag
    std::string message = "Message";
    bool setValue = false;

    /// The button's press: ignored while a dart is in flight.
    void OnClick();
    /// The dart landed: off the waiting list, then the action.
    void CallFunction();

    void onDestroy() override;

private:
    void leaveWaitingList();
};
