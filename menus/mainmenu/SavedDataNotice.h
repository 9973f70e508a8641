#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Tells the player, on the first main menu of a run, that saved progress was set aside as unreadable
/// or that nothing will be saved; the banner goes after a few real seconds.
class SavedDataNotice final : public rt::Behaviour {
public:
    rt::EntityRef banner;          ///< shown while the notice is up
    rt::EntityRef message;         ///< the text that says what happened
    std::string setAsideText;      ///< when the saved progress could not be read
    std::string notSavedText;      ///< when nothing can be saved (a read-only or unusable data folder)
    float seconds = 8.0f;          ///< real seconds the banner stays

    void awake() override;
    void start() override;
    void update() override;

private:
    const std::string* notice_ = nullptr;  // what to say this run, if anything
    float shownFor_ = 0;
};
