#pragma once

/// Registers the reactive and rotating objects with the type registry: breakables, turning targets,
/// the pendulum, the rotators, the contact probe and the chain line.
void registerRotatingBehaviours();
