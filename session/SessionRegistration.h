#pragma once

/// Registers every behaviour class of the session, saved progress and sound, with its fields and
/// named operations. Call once before loading data.
void registerSessionBehaviours();
