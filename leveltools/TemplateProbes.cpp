/*
 * Builds a template once per path and remembers the result, good or bad: later calls for the same
 * path return the stored root or repeat the stored error without building again.
 */
#include "leveltools/TemplateProbes.h"

#include "runtime/core/Entity.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/data/Template.h"
#include "runtime/data/TemplateBuilder.h"

namespace leveltools {

const rt::Entity* TemplateProbes::root(const std::string& resourcePath, std::string& error) {
    if (auto it = roots_.find(resourcePath); it != roots_.end()) return it->second;
    if (auto it = errors_.find(resourcePath); it != errors_.end()) {
        error = it->second;
        return nullptr;
    }
    const rt::Template* tmpl = rt::Template::find(resourcePath, &error);
    try {
        // build() runs before roots_ gets its entry, so a throw leaves no null root behind to be
        // found next time.
        if (tmpl) return roots_[resourcePath] = &rt::TemplateBuilder(world_).build(*tmpl, nullptr);
    } catch (const rt::LoadError& e) {
        error = e.what();
    }
    errors_[resourcePath] = error;
    return nullptr;
}

const rt::Behaviour* TemplateProbes::behaviour(const rt::Entity& entity, const std::string& typeName) {
    for (const auto& b : entity.behaviours())
        if (b->type() && b->type()->name == typeName) return b.get();
    return nullptr;
}

}  // namespace leveltools
