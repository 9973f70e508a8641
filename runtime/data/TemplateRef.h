/*
 * Lets a field hold a link to a stored template: reading turns a JSON name into a pointer, or
 * fails through the field context, and writing turns the pointer back into the template's resource
 * path.
 */
#pragma once
#include <string>

#include "runtime/core/FieldCodec.h"
#include "runtime/data/Template.h"

namespace rt {

/// A field that names a stored template ("HealthBar"); checked when the data is loaded.
struct TemplateRef {
    const Template* tmpl = nullptr;
    explicit operator bool() const { return tmpl != nullptr; }
    const Template* operator->() const { return tmpl; }
    const Template& operator*() const { return *tmpl; }
};

template <> struct FieldCodec<TemplateRef> {
    static constexpr const char* type = "template";
    static void read(const Json& j, TemplateRef& v, FieldContext& c) {
        // Cleared first, so that a null leaves the field empty instead of keeping its former
        // template.
        v = {};
        if (j.is_null()) return;
        if (!j.is_string()) c.fail("expected a template name");
        std::string error;
        v.tmpl = Template::find(j.get<std::string>(), &error);
        if (!v.tmpl) c.fail(error);
    }
    static Json write(const TemplateRef& v) { return v.tmpl ? Json(v.tmpl->resourcePath()) : Json(nullptr); }
};

}  // namespace rt
