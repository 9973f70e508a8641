#pragma once

/// Registers the remote-control navigation behaviours with the behaviour registry.
void registerNavigationBehaviours();
