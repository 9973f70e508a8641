#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Shown in place of a level whose content could not be built: says which file is at fault and what is
/// wrong with it, and takes the player back to the main menu. Nothing of the level runs meanwhile.
class LoadErrorPanel final : public rt::Behaviour {
public:
    rt::EntityRef fileText;    ///< Text: the file at fault
    rt::EntityRef reasonText;  ///< Text: what is wrong with it
    std::string menuScene = "MainMenu";

    /// Shows one load error, "<file>: <what is wrong>".
    void Show(const std::string& error);
    /// The button: loads the main menu.
    void BackToMenu();
};
