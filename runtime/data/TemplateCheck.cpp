#include "runtime/data/TemplateCheck.h"

#include <unordered_set>

#include "runtime/core/LoadError.h"
#include "runtime/core/World.h"
#include "runtime/data/Template.h"
#include "runtime/data/TemplateBuilder.h"

namespace rt {

std::string checkLoadedTemplates() {
    World scratch;
    std::unordered_set<const Template*> checked;
    // Building a template loads the ones it names, so go round until a pass finds nothing new.
    for (bool more = true; more;) {
        more = false;
        for (const Template* t : Template::loaded()) {
            if (!checked.insert(t).second) continue;
            more = true;
            try {
                TemplateBuilder(scratch).build(*t, nullptr);
            } catch (const LoadError& e) {
                return e.what();
            }
        }
    }
    return {};
}

}  // namespace rt
