/*
 * Converts vectors, colours and layer masks between JSON and their runtime types. Malformed input
 * ends in the context's fail, which throws, so the code after each check can rely on it. Vectors
 * and non-string colours share one float reader.
 */
#include "runtime/core/FieldCodec.h"

#include <cstdio>

namespace rt {

// Accepts an array, or an object with one-letter keys. Values beyond the minimum may be left out
// and then keep what the caller put in out: [1, 2] read as a Vec3 leaves z at 0.
void detail::readFloats(const Json& j, float* out, size_t count, size_t minimum, const char* keys, FieldContext& c) {
    if (j.is_array()) {
        if (j.size() < minimum || j.size() > count) c.fail("expected " + std::to_string(minimum) + " to " + std::to_string(count) + " numbers");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) c.fail("expected numbers");
            out[i] = j[i].get<float>();
        }
        return;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < count; ++i) {
            const auto it = j.find(std::string(1, keys[i]));
            if (it == j.end()) {
                if (i < minimum) c.fail(std::string("missing \"") + keys[i] + "\"");
                continue;
            }
            if (!it->is_number()) c.fail(std::string("expected a number for \"") + keys[i] + "\"");
            out[i] = it->get<float>();
        }
        return;
    }
    c.fail("expected a vector");
}

void FieldCodec<Color>::read(const Json& j, Color& v, FieldContext& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned x = 0;
        const bool hex = s.size() > 1 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        // Checked before sscanf, which would stop quietly at the first bad digit.
        if (!hex || (s.size() != 7 && s.size() != 9)) c.fail("expected a colour like \"#rrggbb\" or \"#aarrggbb\"");
        std::sscanf(s.c_str() + 1, "%x", &x);
        const auto ch = [&](int shift) { return static_cast<float>((x >> shift) & 0xFFu) / 255.0f; };
        // Eight digits put alpha on top: "#80ff0000" gives red 1 and alpha 128/255, about 0.5. Six
        // digits mean opaque.
        v = {ch(16), ch(8), ch(0), s.size() == 9 ? ch(24) : 1.0f};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    detail::readFloats(j, f, 4, 3, "rgba", c);
    v = {f[0], f[1], f[2], f[3]};
}

Json FieldCodec<Color>::write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }

void FieldCodec<LayerMask>::read(const Json& j, LayerMask& v, FieldContext& c) {
    if (j.is_number_integer()) {
        // The cast keeps the low 32 bits, so -1 selects every layer.
        v.bits = static_cast<uint32_t>(j.get<int64_t>());
        return;
    }
    if (!j.is_array()) c.fail("expected a list of layer names");
    v = {};
    for (const Json& n : j) {
        if (!n.is_string()) c.fail("expected a list of layer names");
        const int i = Layers::index(n.get<std::string>());
        if (i < 0) c.fail("unknown layer \"" + n.get<std::string>() + "\"");
        v.bits |= 1u << i;
    }
}

Json FieldCodec<LayerMask>::write(LayerMask v) {
    Json out = Json::array();
    for (int i = 0; i < Layers::count; ++i)
        if (v.contains(i)) out.push_back(Layers::name(i).empty() ? Json(i) : Json(Layers::name(i)));
    return out;
}

}  // namespace rt
