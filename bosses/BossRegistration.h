#pragma once

/// Adds the bosses and their arena pieces to the type registry.
void registerBossBehaviours();
