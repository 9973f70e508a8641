#pragma once
#include "enemies/Enemy.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

class Controller2D;

/// How the self-contained enemies (not `Enemy`s) leave by their DIEBEHAVIOR: FALLOUT hops up
/// (`velocity`) and drops through everything for a second, BLOWUP bursts into the pooled `effect`
/// (at `effectOffset` from it) at once, NORMAL lies a second.
void leaveByDieBehavior(rt::Entity& enemy, Enemy::DIEBEHAVIOR how, Controller2D* controller, rt::Vec3& velocity,
                        rt::TemplateRef effect, rt::Vec2 effectOffset = {});
