/*
 * Builds the two columns of the controls help from type information and template data. When
 * enabled, it collects lines: keyData finds the behaviour's JSON, fillIn replaces the names in
 * braces in the configured rows, and the key fields no row named follow, labelled by labelOf. A
 * list of marks, one per field, passes between the two steps to prevent repeats. Keys with no
 * binding are left out.
 */
#include "menus/mainmenu/ControlsHelp.h"

#include <cctype>
#include <string_view>

#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/ui/Text.h"

namespace {

bool isKey(const rt::FieldInfo& field) { return std::string_view(field.type) == "key"; }

void setText(const rt::EntityRef& ref, std::string text) {
    if (auto* t = uiref::get<rt::Text>(ref)) t->text = std::move(text);
}

}  // namespace

void ControlsHelp::onEnable() {
    std::string keys, actions;
    for (const Line& line : lines()) {
        // Both columns get one entry per line, with breaks between entries but none at the end, so
        // a key stays level with its action as long as neither text holds a break of its own.
        keys += (keys.empty() ? "" : "\n") + line.keys;
        actions += (actions.empty() ? "" : "\n") + line.action;
    }
    setText(keysText, std::move(keys));
    setText(actionsText, std::move(actions));
}

std::vector<ControlsHelp::Line> ControlsHelp::lines() const {
    const rt::TypeInfo* type = rt::TypeRegistry::global().find(keysBehaviour);
    const rt::Json* data = keyData();
    // The type gives the field names and defaults, the data the bindings; without either there is
    // nothing to list, and both columns are emptied.
    if (!type || !data) {
        rt::Log::error("ControlsHelp: no " + keysBehaviour + " in " + (controls ? controls->file() : std::string("an unset template")));
        return {};
    }
    // Runs parallel to the type's fields: the same index means the same field in both.
    std::vector<bool> listed(type->fields.size(), false);
    std::vector<Line> out;
    for (const HelpRow& row : rows)
        if (std::string keys = fillIn(row.keys, *type, *data, listed); !keys.empty()) out.push_back({std::move(keys), row.action});
    for (size_t i = 0; i < type->fields.size(); ++i) {
        const rt::FieldInfo& field = type->fields[i];
        // A key already named in a row is not offered again under its automatic label.
        if (!isKey(field) || listed[i]) continue;
        if (std::string key = keyName(*data, field); !key.empty()) out.push_back({std::move(key), labelOf(field.name)});
    }
    return out;
}

// "Down + {keyJump}" -> "Down + Space", noting each key named; empty when a named key is unbound
// or unknown (a control with no key is not offered).
std::string ControlsHelp::fillIn(const std::string& pattern, const rt::TypeInfo& type, const rt::Json& data, std::vector<bool>& listed) const {
    std::string out;
    bool bound = true;
    for (size_t at = 0; at < pattern.size();) {
        // When there is no opening brace, the second search starts at npos and finds nothing
        // either.
        const size_t open = pattern.find('{', at), close = pattern.find('}', open);
        // No complete pair of braces remains, so the rest is copied as it stands, including an
        // unclosed brace.
        if (open == std::string::npos || close == std::string::npos) {
            out += pattern.substr(at);
            break;
        }
        out += pattern.substr(at, open - at);
        // Moves on before the name is checked; otherwise the continue below would read the same
        // unknown name forever.
        at = close + 1;
        const std::string name = pattern.substr(open + 1, close - open - 1);
        const rt::FieldInfo* field = type.field(name);
        if (!field || !isKey(*field)) {
            rt::Log::warning("ControlsHelp: " + keysBehaviour + " has no key \"" + name + "\"");
            // The scan goes on although the row is already lost, so later names are still marked
            // and further unknown ones reported.
            bound = false;
            continue;
        }
        // The field's distance from the start of the array is its index, which requires that the
        // lookup return a pointer into that same array. The mark is set even if the row is
        // dropped: with "{keyA} + {keyB}" and only the first bound, neither gets a row of its own.
        listed[static_cast<size_t>(field - type.fields.data())] = true;
        const std::string key = keyName(data, *field);
        bound = bound && !key.empty();
        out += key;
    }
    return bound ? out : std::string();
}

// The result points into the template's own JSON, so it must not outlive it. If several behaviours
// have the wanted type, the first one counts.
const rt::Json* ControlsHelp::keyData() const {
    if (!controls) return nullptr;
    const rt::Json& root = controls->root();
    const auto behaviours = root.find("behaviours");
    if (behaviours == root.end() || !behaviours->is_array()) return nullptr;
    for (const rt::Json& b : *behaviours)
        if (b.is_object() && b.value("type", "") == keysBehaviour) return &b;
    return nullptr;
}

// Left out of the data, a key keeps the class's default (none bound reads as no key).
std::string ControlsHelp::keyName(const rt::Json& data, const rt::FieldInfo& field) {
    const auto it = data.find(field.name);
    const rt::Json& value = it != data.end() ? *it : field.defaultValue;
    // A value that is not a string, such as null, reads as unbound.
    return value.is_string() ? value.get<std::string>() : std::string();
}

// "keyPowerDart" -> "power dart".
std::string ControlsHelp::labelOf(const std::string& fieldName) {
    // A field without the prefix keeps its whole name: "fireAlt" reads "fire alt".
    const std::string_view name = std::string_view(fieldName).starts_with("key") ? std::string_view(fieldName).substr(3) : fieldName;
    std::string label;
    for (const char c : name) {
        // No space goes before the first letter, so "PowerDart" does not start with one. Capitals
        // in a row are split one by one.
        if (std::isupper(static_cast<unsigned char>(c)) && !label.empty()) label += ' ';
        label += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return label;
}
