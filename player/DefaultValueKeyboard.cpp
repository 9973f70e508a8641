/*
 * Clears the shared pointer on destruction, unless another instance has replaced it.
 */
#include "player/DefaultValueKeyboard.h"

DefaultValueKeyboard* DefaultValueKeyboard::Instance = nullptr;

void DefaultValueKeyboard::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
