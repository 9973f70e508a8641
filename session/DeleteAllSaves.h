#pragma once
#include "runtime/core/Behaviour.h"

/// A button that erases all saved progress and every file in the user's data folder.
class DeleteAllSaves final : public rt::Behaviour {
public:
    /// Clears the store, removes the folder's files and sub-folders (logging each, going on past
    /// failures) and reopens an empty store there.
    void DeleteAll();
};
