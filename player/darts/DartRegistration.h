#pragma once

/// Registers the skill (dart) buttons with the behaviour registry.
void registerDartBehaviours();
