#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "leveltools/TemplateProbes.h"

namespace rt {
struct FieldInfo;
class TypeInfo;
}  // namespace rt

namespace leveltools {

using Json = nlohmann::json;

/// Reads a level map the way a designer needs it read: every fault at once, one line each naming
/// the file and the object ("<file>: layer "Objects" object 12 "Coin 3": <what>"). Looks for
/// unknown templates, `Type.field` properties the object's type lacks or with values of the wrong
/// type, references to missing objects, points outside the map, and a missing start or finish.
class MapCheck {
public:
    /// The findings for `mapFile`; empty when the map is sound and builds.
    static std::vector<std::string> findings(const std::string& mapFile);

private:
    explicit MapCheck(std::string file) : file_(std::move(file)) {}
    void checkTiledJson(const Json& map);
    void collectIds(const Json& parent);
    void checkOwnProperties(const Json& owner, const std::string& where);
    void checkLayers(const Json& parent, const std::string& prefix, double offsetX, double offsetY);
    void checkObject(const Json& object, const std::string& where, double offsetX, double offsetY);
    void checkProperty(const Json& property, const std::string& cls, const rt::Entity* root, const std::string& where);
    void checkValue(const rt::TypeInfo& type, const rt::FieldInfo& field, const std::string& tiledType, const Json& value,
                    const std::string& at);
    void checkInside(double x, double y, const std::string& where, const std::string& what);
    Json withObjectTemplate(const Json& object, const std::string& where);
    void checkBuilds();
    void add(const std::string& where, const std::string& what);

    std::string file_;
    double widthPixels_ = 0, heightPixels_ = 0;
    std::vector<long long> ids_;
    bool hasStart_ = false, hasFinish_ = false;
    TemplateProbes probes_;
    std::vector<std::string> findings_;
    size_t mapFindings_ = 0;  // of the map as a whole (no start, no finish), not of one object
};

}  // namespace leveltools
