/*
 * Merges two Json objects key by key, starting from a copy of the template's object and laying the
 * placed object's values over it, with the two property lists joined separately by name.
 */
#include "runtime/data/TiledMapObjectTemplate.h"

#include <algorithm>

namespace rt {

namespace {

const Json& propertiesOf(const Json& object) {
    static const Json none = Json::array();
    const auto it = object.find("properties");
    return it != object.end() && it->is_array() ? *it : none;
}

bool sameName(const Json& a, const Json& b) {
    return a.is_object() && b.is_object() && a.contains("name") && b.contains("name") && a["name"] == b["name"];
}

}  // namespace

Json TiledMapObjectTemplate::apply(const Json& templateObject, const Json& placed) {
    Json merged = templateObject;
    for (const auto& [key, value] : placed.items())
        if (key != "template" && key != "properties") merged[key] = value;
    Json properties = propertiesOf(templateObject);
    for (const Json& p : propertiesOf(placed)) {
        auto same = std::find_if(properties.begin(), properties.end(), [&](const Json& q) { return sameName(q, p); });
        if (same != properties.end()) *same = p;
        else properties.push_back(p);
    }
    // The copy of the template may still hold its own "properties", even one that is not a list,
    // so an empty result must erase the key.
    if (properties.empty()) merged.erase("properties");
    else merged["properties"] = std::move(properties);
    return merged;
}

}  // namespace rt
