#pragma once

/// Registers the dialogue, sign, tutorial and story behaviours.
void registerDialogBehaviours();
