#pragma once
#include "runtime/data/TiledMapJson.h"

namespace rt {

/// How Tiled applies an object template to a placed object, shared by the loader and the map checker.
class TiledMapObjectTemplate {
public:
    /// The placed object's keys over the template's; properties merged by name, the placed value
    /// winning. A "properties" that is not a list counts as none.
    static Json apply(const Json& templateObject, const Json& placed);
};

}  // namespace rt
