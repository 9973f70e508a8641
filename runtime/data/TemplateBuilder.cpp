/*
 * Turns a template's JSON into a tree of entities with their behaviours and fields filled in, not
 * yet completed. build opens a scope and buildNode walks the tree, starting each entity afresh or
 * from another template and then laying the node's own keys over it. Field codecs call back
 * through FieldContext to report faults and register entity references, which wait until their
 * targets exist: build resolves those inside the template, and the caller runs resolveSceneRefs
 * for paths starting with a slash. path_ and scopes_ track the current place for error messages.
 */
#include "runtime/data/TemplateBuilder.h"

#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace rt {
namespace {

constexpr size_t kMaxTemplateDepth = 32;  // deeper means a template uses itself

// Must list the keys read by buildNode and its helpers: a key missing here is refused as unknown
// before anything reads it.
const std::initializer_list<const char*> kEntityKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "behaviours", "children",
    "template", "set", "rect", "radius"};

bool isEntityKey(const std::string& key) {
    for (const char* k : kEntityKeys)
        if (key == k) return true;
    return false;
}

// Runs `fn` with one more step on the error path.
template <class Fn> void inPath(TemplateBuilder& b, const std::string& step, Fn&& fn) {
    // When fn throws, the step stays on path_, so the catch in build can still name the place of a
    // JSON type error.
    b.pushPath(step);
    fn();
    b.popPath();
}

}  // namespace

Entity& TemplateBuilder::build(const Template& tmpl, Entity* parent) {
    scopes_.push_back({&tmpl, nullptr, path_.size()});
    try {
        Entity& root = buildNode(tmpl.root(), parent);
        // Popped first because resolveRefs does nothing while a scope is open.
        scopes_.pop_back();
        resolveRefs();
        return root;
    } catch (const Json::exception& e) {  // a value of an unexpected JSON type slipped past a check
        fail(e.what());
    }
}

std::string TemplateBuilder::where() const {
    // Needs an open scope, so it works only during build. Steps of outer files are left out: with
    // .children[1], .template, .behaviours[0] and .size on path_ and a pathDepth of 2, the inner
    // file's fault reads behaviours[0].size.
    const Scope& s = scopes_.back();
    std::string p;
    for (size_t i = s.pathDepth; i < path_.size(); ++i) p += path_[i];
    if (p.empty()) p = "(root)";
    if (!p.empty() && p[0] == '.') p.erase(0, 1);
    return s.tmpl->file() + ": " + p;
}

void TemplateBuilder::fail(const std::string& what) const { throw LoadError(where() + ": " + what); }

Entity& TemplateBuilder::buildNode(const Json& node, Entity* parent) {
    if (!node.is_object()) fail("expected an entity (a JSON object)");
    // Checked before the entity is made, so a misspelt key in the root leaves nothing to destroy.
    for (const auto& [key, value] : node.items())
        if (!isEntityKey(key)) inPath(*this, "." + key, [&] { fail("unknown key"); });
    // A use of another template starts from that template's tree; its own keys override and add.
    Entity& e = node.contains("template") ? useTemplate(node, parent)
                                          : world_.createUnbuilt("Entity", parent);
    // Both roots are set before the node's keys and behaviours are read: referEntity takes the
    // scope's root from here, and partialRoot must know the tree if a later step fails.
    if (scopes_.back().root == nullptr) scopes_.back().root = &e;
    if (firstRoot_ == nullptr) firstRoot_ = &e;
    applyEntityKeys(node, e);
    const auto each = [&](const char* key, auto&& fn) {
        auto it = node.find(key);
        if (it == node.end()) return;
        if (!it->is_array()) inPath(*this, std::string(".") + key, [&] { fail("expected a list"); });
        for (size_t i = 0; i < it->size(); ++i)
            inPath(*this, std::string(".") + key + "[" + std::to_string(i) + "]", [&] { fn((*it)[i]); });
    };
    each("behaviours", [&](const Json& entry) { addBehaviour(entry, e); });
    each("children", [&](const Json& child) { buildNode(child, &e); });
    // After the children, since a key may address one of them. The shape comes last, so rect and
    // radius win over a collider size given in set.
    if (auto it = node.find("set"); it != node.end()) inPath(*this, ".set", [&] { applySet(*it, e, node.value("template", std::string())); });
    applyShape(node, e);
    return e;
}

Entity& TemplateBuilder::useTemplate(const Json& node, Entity* parent) {
    Entity* result = nullptr;
    inPath(*this, ".template", [&] {
        const Json& name = node["template"];
        if (!name.is_string()) fail("expected a template name");
        // The outermost template counts as one scope, so 31 uses can nest below it and the 32nd
        // fails. Without the limit a template naming itself would recurse until the stack ran out.
        if (scopes_.size() >= kMaxTemplateDepth) fail("templates nested too deep (does one use itself?)");
        std::string error;
        const Template* used = Template::find(name.get<std::string>(), &error);
        if (!used) fail(error);
        scopes_.push_back({used, nullptr, path_.size()});
        result = &buildNode(used->root(), parent);
        scopes_.pop_back();
    });
    return *result;
}

void TemplateBuilder::applyEntityKeys(const Json& node, Entity& e) {
    // False for an absent key, so the setter is skipped and a value from the used template stays.
    const auto read = [&](const char* key, auto& value) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        inPath(*this, std::string(".") + key, [&] { FieldCodec<std::decay_t<decltype(value)>>::read(*it, value, *this); });
        return true;
    };
    std::string text;
    if (read("name", text)) e.setName(text);
    if (read("tag", text)) e.setTag(text);
    if (auto it = node.find("layer"); it != node.end()) {
        inPath(*this, ".layer", [&] {
            int layer = -1;
            if (it->is_string()) layer = Layers::index(it->get<std::string>());
            else if (it->is_number_integer()) layer = it->get<int>();
            if (layer < 0 || layer >= Layers::count) fail("unknown layer " + it->dump());
            e.setLayer(layer);
        });
    }
    bool active = true;
    if (read("active", active)) e.setActive(active);
    Vec3 v;
    if (read("position", v)) e.setLocalPosition(v);
    if (read("rotation", v)) e.setLocalEulerAngles(v);
    Vec3 scale{1, 1, 1};
    if (auto it = node.find("scale"); it != node.end()) {
        inPath(*this, ".scale", [&] {
            FieldCodec<Vec3>::read(*it, scale, *this);
            // Two numbers scale x and y only: [2, 3] becomes (2, 3, 1), whatever the codec leaves
            // in z.
            if (it->is_array() && it->size() == 2) scale.z = 1;
        });
        e.setLocalScale(scale);
    }
}

void TemplateBuilder::addBehaviour(const Json& entry, Entity& e) {
    if (!entry.is_object()) fail("expected a behaviour (a JSON object with \"type\")");
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) fail("a behaviour needs a \"type\" name");
    const TypeInfo* type = TypeRegistry::global().find(typeIt->get<std::string>());
    if (!type) inPath(*this, ".type", [&] { fail("unknown behaviour \"" + typeIt->get<std::string>() + "\""); });
    std::unique_ptr<Behaviour> b = type->instantiate();
    Behaviour& ref = *b;
    // Adopted before its fields are read, so after a bad field the entity still owns it and it
    // goes with the partial tree. A type the used template already has is not merged: this adds a
    // second one.
    e.adopt(std::move(b));
    // Json objects iterate by sorted key, not in file order, so a field must not rely on another
    // being read before it because it is written first.
    for (const auto& item : entry.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "type") continue;
        if (key == "enabled") {
            inPath(*this, ".enabled", [&] {
                bool enabled = true;
                FieldCodec<bool>::read(value, enabled, *this);
                ref.setEnabled(enabled);
            });
            continue;
        }
        setField(ref, key, value);
    }
}

void TemplateBuilder::setField(Behaviour& b, const std::string& fieldName, const Json& value) {
    inPath(*this, "." + fieldName, [&] {
        const FieldInfo* field = b.type()->field(fieldName);
        if (!field) fail("unknown field of " + b.type()->name);
        field->read(b, value, *this);
    });
}

void TemplateBuilder::applySet(const Json& set, Entity& root, const std::string& usedTemplate) {
    if (!set.is_object()) fail("expected an object of \"Type.field\": value");
    for (const auto& item : set.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        inPath(*this, "[\"" + key + "\"]", [&] {
            // "Child/Path:Type.field" or "Type.field"
            const size_t colon = key.find(':');
            Entity* target = &root;
            std::string rest = key;
            if (colon != std::string::npos) {
                target = root.findChild(key.substr(0, colon));
                if (!target) fail("no child \"" + key.substr(0, colon) + "\"");
                rest = key.substr(colon + 1);
            }
            const size_t dot = rest.find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) fail("expected \"Type.field\"");
            const std::string typeName = rest.substr(0, dot);
            Behaviour* b = nullptr;
            for (const auto& candidate : target->behaviours())
                if (candidate->type() && candidate->type()->name == typeName) {
                    b = candidate.get();
                    break;
                }
            if (!b) {
                const TypeInfo* type = TypeRegistry::global().find(typeName);
                if (!type) fail("unknown behaviour \"" + typeName + "\"");
                // A used template says what it is: a stray "Type.field" is a typo, not a new behaviour.
                if (!usedTemplate.empty())
                    fail("\"" + target->name() + "\": its template \"" + usedTemplate + "\" has no " + typeName + " to set");
                // Only an entity made without a template gets here, and the missing behaviour is
                // added to it.
                std::unique_ptr<Behaviour> made = type->instantiate();
                b = made.get();
                target->adopt(std::move(made));
            }
            const std::string fieldName = rest.substr(dot + 1);
            const FieldInfo* field = b->type()->field(fieldName);
            if (!field) fail("unknown field of " + typeName);
            field->read(*b, value, *this);
        });
    }
}

void TemplateBuilder::applyShape(const Json& node, Entity& e) {
    // A map object's rectangle or ellipse sizes the collider of the template it places.
    const auto apply = [&](const char* key, const char* typeName, const char* fieldName) {
        auto it = node.find(key);
        if (it == node.end()) return;
        inPath(*this, std::string(".") + key, [&] {
            // The first collider of the type takes the value; an entity without one ignores the
            // key.
            for (const auto& b : e.behaviours())
                if (b->type() && b->type()->name == typeName) {
                    b->type()->field(fieldName)->read(*b, *it, *this);
                    return;
                }
        });
    };
    apply("rect", "BoxCollider2D", "size");
    apply("radius", "CircleCollider2D", "radius");
}

void TemplateBuilder::referEntity(EntityRef& slot, const Json& key) {
    if (!key.is_string()) fail("expected an entity path (a string)");
    const std::string path = key.get<std::string>();
    // The slot's address is kept until resolving, so the field must not move before then. The
    // place is written down now, since path_ and scopes_ have moved on by then. A path without a
    // leading slash starts at the root of the file it is written in, not of the outermost tree.
    auto& pending = path.starts_with('/') ? sceneRefs_ : refs_;
    pending.push_back({&slot, path, scopes_.back().root, where()});
}

void TemplateBuilder::resolveSceneRefs() {
    for (const PendingRef& r : sceneRefs_) {
        const std::string_view path = std::string_view(r.key).substr(1);
        const size_t cut = path.find('/');
        const std::string_view rootName = path.substr(0, cut);
        Entity* root = nullptr;
        // "/Player/Gun" looks for a parentless entity named Player among those of the world, then
        // for its child Gun; "/Player" alone gives the root itself. With equal names the first one
        // visited wins.
        world_.forEachEntity([&](Entity& e) {
            if (!root && !e.parent() && e.name() == rootName) root = &e;
        });
        Entity* target = root && cut != std::string_view::npos ? root->findChild(path.substr(cut + 1)) : root;
        if (!target) throw LoadError(r.where + ": no entity \"" + r.key + "\" in the scene");
        *r.slot = EntityRef(target);
    }
    sceneRefs_.clear();
}

void TemplateBuilder::resolveRefs() {
    if (scopes_.size() > 0) return;  // only the outermost build resolves
    for (const PendingRef& r : refs_) {
        // A dot or an empty path means the scope's root; other paths are searched below it.
        Entity* target = r.key == "." || r.key.empty() ? r.scopeRoot : (r.scopeRoot ? r.scopeRoot->findChild(r.key) : nullptr);
        if (!target) throw LoadError(r.where + ": no entity \"" + r.key + "\" in the template");
        *r.slot = EntityRef(target);
    }
    refs_.clear();
}

}  // namespace rt
