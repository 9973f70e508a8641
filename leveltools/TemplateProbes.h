#pragma once
#include <map>
#include <string>

#include "runtime/core/World.h"

namespace rt {
class Behaviour;
class Entity;
}  // namespace rt

namespace leveltools {

/// Templates built once each in a world of their own, their behaviours set but never run: what a
/// placed copy starts with, for the tools that read a template's fields.
class TemplateProbes {
public:
    /// The root of the template's tree, or null with `error` set when it is unknown or broken.
    const rt::Entity* root(const std::string& resourcePath, std::string& error);

    /// The first behaviour of the registered type `typeName` on `entity`, or null.
    static const rt::Behaviour* behaviour(const rt::Entity& entity, const std::string& typeName);

    /// The world the trees are built in, for other scratch work of the same tool.
    rt::World& world() { return world_; }

private:
    rt::World world_;
    std::map<std::string, const rt::Entity*> roots_;
    std::map<std::string, std::string> errors_;
};

}  // namespace leveltools
