/*
 * Checks a Tiled map in two stages and collects the faults as lines of text. findings() first
 * walks the raw JSON: object ids, then map and layer properties and the objects, comparing those
 * with a class to a probe built from their template. Only if no object or property fault turns up
 * does it have the loader build the map, whose error is added as it stands. add() counts findings
 * about the whole map apart, so that a missing start or finish does not stop the build. A MapCheck
 * serves one file, as flags, ids and findings build up in its members.
 */
#include "leveltools/MapCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "bosses/BossManager.h"
#include "bosses/SimpleBoss.h"
#include "leveltools/TiledTypes.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/data/Template.h"
#include "runtime/data/TemplateBuilder.h"
#include "runtime/data/TiledMapJson.h"
#include "runtime/data/TiledMapObjectTemplate.h"
#include "session/GameFinishFlag.h"

namespace leveltools {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStartTag = "StartPoint";
constexpr const char* kFinishType = "GameFinishFlag";
constexpr const char* kClassProperty = "class";    // Tiled's custom class type
constexpr const char* kPixelsPerUnit = "pixelsPerUnit";  // the map's scale, read by the converter

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string textOf(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double numberOf(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : 0.0;
}

// The flag ends a level, and so does a boss's death.
bool finishes(const rt::Entity& root) {
    return std::any_of(root.behaviours().begin(), root.behaviours().end(),
                       [](const auto& b) {
                           const auto* simple = b->template as<SimpleBoss>();
                           return b->template as<GameFinishFlag>() || b->template as<BossManager>() || (simple && simple->isBoss);
                       });
}

// Tiled versions differ in which of the two keys holds an object's class; "class" wins when both
// are filled.
std::string classOf(const Json& o) {
    const std::string cls = textOf(o, "class");
    return cls.empty() ? textOf(o, "type") : cls;
}

// What a field reader asks of the loader, answered for a value read on its own.
class ValueContext final : public rt::FieldContext {
public:
    explicit ValueContext(rt::World& world) : world_(world) {}
    [[noreturn]] void fail(const std::string& what) const override { throw rt::LoadError(what); }
    // Tests the shape of the key alone: no entity is looked up and the reference is left as it
    // was.
    void referEntity(rt::EntityRef&, const Json& key) override {
        if (!key.is_string()) fail("expected an object reference");
    }
    rt::World& world() override { return world_; }
    void pushPath(const std::string&) override {}
    void popPath() override {}

private:
    rt::World& world_;
};

}  // namespace

std::vector<std::string> MapCheck::findings(const std::string& mapFile) {
    MapCheck check(mapFile);
    std::error_code ec;
    if (!fs::is_regular_file(mapFile, ec)) return {mapFile + ": no such file"};
    try {
        const Json map = rt::TiledMapJson(mapFile).root();
        if (textOf(map, "type") == "map") check.checkTiledJson(map);
    } catch (const rt::LoadError&) {
        // Unreadable: building it says why.
    } catch (const Json::exception&) {
        // A value of a shape Tiled never writes: building it names the place.
        check.findings_.clear();
    }
    // The loader stops at its first fault: asked only when no object has one, it repeats none.
    if (check.findings_.size() == check.mapFindings_) check.checkBuilds();
    return check.findings_;
}

void MapCheck::checkTiledJson(const Json& map) {
    widthPixels_ = numberOf(map, "width") * numberOf(map, "tilewidth");
    heightPixels_ = numberOf(map, "height") * numberOf(map, "tileheight");
    // Must come before checkLayers(): a reference may point to an object in a later layer.
    collectIds(map);
    checkOwnProperties(map, "map properties");
    checkLayers(map, "", 0, 0);
    if (!hasStart_) add("", "no start point (an object tagged \"StartPoint\", such as Level/StartPoint)");
    if (!hasFinish_) add("", "no finish (an object with GameFinishFlag, such as Level/FinishFlag, or a boss)");
}

void MapCheck::collectIds(const Json& parent) {
    const auto layers = parent.find("layers");
    if (layers == parent.end() || !layers->is_array()) return;
    for (const Json& layer : *layers) {
        if (!layer.is_object()) continue;
        collectIds(layer);
        if (const auto objects = layer.find("objects"); objects != layer.end() && objects->is_array())
            for (const Json& o : *objects)
                if (o.is_object() && o.contains("id") && o["id"].is_number_integer()) ids_.push_back(o["id"].get<long long>());
    }
}

// Walks the layers depth first. Names and offsets add up on the way down: a layer "Coins" at
// offsetx 8 in a group "Cave" at offsetx 32 is reported as "Cave/Coins", and its objects are
// shifted by 40 pixels before the bounds check.
void MapCheck::checkLayers(const Json& parent, const std::string& prefix, double offsetX, double offsetY) {
    const auto layers = parent.find("layers");
    if (layers == parent.end() || !layers->is_array()) return;
    for (const Json& layer : *layers) {
        if (!layer.is_object()) continue;
        const std::string path = prefix + textOf(layer, "name");
        const double x = offsetX + numberOf(layer, "offsetx"), y = offsetY + numberOf(layer, "offsety");
        checkOwnProperties(layer, "layer " + quoted(path));
        checkLayers(layer, path + "/", x, y);
        const auto objects = layer.find("objects");
        if (objects == layer.end() || !objects->is_array()) continue;
        for (const Json& o : *objects) {
            if (!o.is_object()) continue;
            const std::string name = textOf(o, "name");
            checkObject(o, "layer " + quoted(path) + " object " + std::to_string(static_cast<long long>(numberOf(o, "id"))) + (name.empty() ? "" : " " + quoted(name)),
                        x, y);
        }
    }
}

// The map's and the layers' "Type.field"s go to their own entities, which no template makes.
void MapCheck::checkOwnProperties(const Json& owner, const std::string& where) {
    const auto props = owner.find("properties");
    if (props == owner.end() || !props->is_array()) return;
    // The null root limits checkProperty() to the type registry, with no template to compare. The
    // scale key is skipped because it has no "Type.field" form and would be reported.
    for (const Json& p : *props)
        if (p.is_object() && textOf(p, "name") != kPixelsPerUnit) checkProperty(p, "", nullptr, where);
}

// Judges one placed object: its template, its properties, then its position. The start and finish
// flags are only ever raised here, so one matching object anywhere in the map is enough.
void MapCheck::checkObject(const Json& placed, const std::string& where, double offsetX, double offsetY) {
    // From here on the merged object is used, so a class, property or size that comes from the
    // object template is checked like one written in the map.
    const Json object = withObjectTemplate(placed, where);
    const std::string cls = classOf(object);
    const rt::Entity* root = nullptr;
    if (!cls.empty()) {
        std::string error;
        root = probes_.root(cls, error);
        if (!root) add(where, "unknown or broken template: " + error);
    }
    hasStart_ = hasStart_ || (root && root->tag() == kStartTag);
    hasFinish_ = hasFinish_ || (root && finishes(*root));
    if (const auto props = object.find("properties"); props != object.end() && props->is_array())
        for (const Json& p : *props) {
            if (!p.is_object()) continue;
            const std::string name = textOf(p, "name");
            hasStart_ = hasStart_ || (name == "tag" && textOf(p, "value") == kStartTag);
            hasFinish_ = hasFinish_ || name.starts_with(std::string(kFinishType) + ".");
            checkProperty(p, cls, root, where);
        }
    const double x = offsetX + numberOf(object, "x"), y = offsetY + numberOf(object, "y");
    const auto outline = object.contains("polyline") ? object.find("polyline") : object.find("polygon");
    if (outline != object.end() && outline->is_array()) {
        // Outline points are relative to the object: with x 100, a point at -120 lies at -20,
        // outside the map.
        for (size_t i = 0; i < outline->size(); ++i)
            checkInside(x + numberOf((*outline)[i], "x"), y + numberOf((*outline)[i], "y"), where, "point " + std::to_string(i));
    } else if (object.value("point", Json()) == true || object.contains("gid")) {
        // On an orthogonal map Tiled places a tile object by its bottom left corner, so adding
        // half its height would miss the centre; the position itself is tested instead.
        checkInside(x, y, where, "the object");
    } else {
        // A box may hang over the edge: x -10 and width 40 put the centre at 10, which passes.
        checkInside(x + numberOf(object, "width") / 2, y + numberOf(object, "height") / 2, where, "the object's centre");
    }
}

// Judges one property by its name, then hands its value to checkValue(). A failed test returns at
// once, since the next one needs what it looked up, so one property yields at most one finding.
void MapCheck::checkProperty(const Json& p, const std::string& cls, const rt::Entity* root, const std::string& where) {
    const std::string name = textOf(p, "name");
    const std::string tiledType = p.contains("type") ? textOf(p, "type") : "string";
    const std::string at = where + ": property " + quoted(name);
    const Json value = p.value("value", Json());
    if (name == "tag" || name == "layer" || name == "active") {
        if (name == "active" ? !value.is_boolean() : !value.is_string()) add(at, name == "active" ? "expected a bool" : "expected a string");
        else if (name == "layer" && rt::Layers::index(value.get<std::string>()) < 0) add(at, "unknown layer " + value.dump());
        return;
    }
    // "Lid:Door.speed" splits into child "Lid", type "Door" and field "speed"; without a colon the
    // child path is empty and the root itself is meant.
    const size_t colon = name.find(':');
    const std::string childPath = colon == std::string::npos ? "" : name.substr(0, colon);
    const std::string typeAndField = colon == std::string::npos ? name : name.substr(colon + 1);
    const size_t dot = typeAndField.find('.');
    // Refuses an empty half: ".speed" has its dot at 0, and in "Door." the dot at 4 is the last of
    // 5 characters.
    if (dot == std::string::npos || dot == 0 || dot + 1 == typeAndField.size()) {
        add(at, "expected \"Type.field\", \"tag\", \"layer\" or \"active\"");
        return;
    }
    const std::string typeName = typeAndField.substr(0, dot), fieldName = typeAndField.substr(dot + 1);
    const rt::TypeInfo* type = rt::TypeRegistry::global().find(typeName);
    if (!type) return add(at, "no behaviour type " + quoted(typeName));
    // The target stays null without a template, which skips the two tests below and leaves the
    // type and its field to be judged.
    const rt::Entity* target = root && !childPath.empty() ? root->findChild(childPath) : root;
    if (root && !target) return add(at, "the template " + quoted(cls) + " has no child " + quoted(childPath));
    if (target && !TemplateProbes::behaviour(*target, typeName))
        return add(at, "the template " + quoted(cls) + " has no " + typeName + " (only an object without a class takes on new behaviours)");
    const rt::FieldInfo* field = type->field(fieldName);
    if (!field) return add(at, typeName + " has no field " + quoted(fieldName));
    checkValue(*type, *field, tiledType, value, at);
}

// Compares the property's Tiled type with the field, then lets the field's own reader try the
// value. A plain mismatch, such as a string for an int, is not caught by the type comparison but
// left to the reader.
void MapCheck::checkValue(const rt::TypeInfo& type, const rt::FieldInfo& field, const std::string& tiledType, const Json& value,
                          const std::string& at) {
    const char* expected = TiledTypes::propertyType(field);
    // A class-typed property carries members (a vector's x and y, a record's fields): the field's reader judges them.
    if (!expected && tiledType != kClassProperty)
        return add(at, "a " + std::string(field.type) + " field, which only a class-typed property can set");
    const bool isReference = tiledType == "object", wantsReference = expected && std::string(expected) == "object";
    if (isReference != wantsReference)
        return add(at, "Tiled type " + tiledType + " for a " + field.type + " field (make it " + (expected ? expected : "class-typed") + ")");
    if (isReference) {
        // Id 0 is Tiled's empty reference and passes. A value that is no integer becomes -1, an id
        // Tiled gives to no object, and is reported.
        const long long id = value.is_number_integer() ? value.get<long long>() : -1;
        if (id != 0 && std::find(ids_.begin(), ids_.end(), id) == ids_.end())
            add(at, "refers to object " + value.dump() + ", which is not in the map");
        return;
    }
    ValueContext context(probes_.world());
    // The reader needs a behaviour to write into; this one is thrown away, so the probes keep
    // their template values.
    const std::unique_ptr<rt::Behaviour> scratch = type.instantiate();
    try {
        field.read(*scratch, value, context);
    } catch (const rt::LoadError& e) {
        add(at, e.what());
    }
}

// The edges count as inside. On a map 640 pixels wide, x 640 passes and 640.5 does not; the
// message cuts the fraction off and shows 640.
void MapCheck::checkInside(double x, double y, const std::string& where, const std::string& what) {
    if (x < 0 || y < 0 || x > widthPixels_ || y > heightPixels_)
        add(where, what + " is outside the map (" + std::to_string(static_cast<long long>(x)) + ", " +
                       std::to_string(static_cast<long long>(y)) + " px)");
}

// Tiled's rule: the instance's keys over its object template's, properties merged by name.
Json MapCheck::withObjectTemplate(const Json& placed, const std::string& where) {
    const std::string source = textOf(placed, "template");
    if (source.empty()) return placed;
    const std::string file = (fs::path(file_).parent_path() / source).lexically_normal().string();
    Json templateFile;
    try {
        templateFile = rt::TiledMapJson(file).root();
    } catch (const rt::LoadError& e) {
        add(where, e.what());
        // The placement is then checked on its own, so its other faults still show in the same
        // run.
        return placed;
    }
    if (!templateFile.contains("object") || !templateFile["object"].is_object()) {
        add(where, file + ": not a Tiled object template");
        return placed;
    }
    return rt::TiledMapObjectTemplate::apply(templateFile["object"], placed);
}

// The loader's own word on everything the checks above do not cover.
void MapCheck::checkBuilds() {
    std::string error;
    const rt::Template* map = rt::Template::fromFile(file_, &error);
    if (map && !map->isTiledMap()) error = file_ + ": not a Tiled map";
    else if (map) {
        try {
            // The result is ignored: the build runs for the errors it throws.
            rt::TemplateBuilder(probes_.world()).build(*map, nullptr);
        } catch (const rt::LoadError& e) {
            error = e.what();
        }
    }
    if (!error.empty()) findings_.push_back(error);
}

// An empty `where` marks a finding about the whole map. With no start and no finish both counts
// are 2 and the build still runs; one object fault makes it 3 against 2 and the build is skipped.
void MapCheck::add(const std::string& where, const std::string& what) {
    if (where.empty()) ++mapFindings_;
    findings_.push_back(file_ + ": " + (where.empty() ? what : where + ": " + what));
}

}  // namespace leveltools
