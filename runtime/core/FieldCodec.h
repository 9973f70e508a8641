#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"

namespace rt {

using Json = nlohmann::json;
class World;

/// What a field reader may ask of the loader: to fail with the place in the file, to resolve an
/// entity reference once the whole tree exists, and the world being loaded into.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// Throws a LoadError naming the file and the path of the value being read.
    [[noreturn]] virtual void fail(const std::string& what) const = 0;
    /// Fills `slot` with the entity that `key` names once the template or map is assembled.
    virtual void referEntity(EntityRef& slot, const Json& key) = 0;
    virtual World& world() = 0;
    /// Path steps for error messages while reading nested values ("[2]", ".speed").
    virtual void pushPath(const std::string& step) = 0;
    virtual void popPath() = 0;
};

/// Names of an enum's members in value order from 0, for fields read by name or number:
///   template <> struct rt::EnumNames<GameState> { static constexpr std::array names{"Menu", "Playing"}; };
template <class E> struct EnumNames;

/// Reads and writes one field type from and to JSON. Specialise it for a new field type.
template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static constexpr const char* type = "bool";
    static void read(const Json& j, bool& v, FieldContext& c) {
        if (!j.is_boolean()) c.fail("expected a bool");
        v = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};

template <> struct FieldCodec<int> {
    static constexpr const char* type = "int";
    static void read(const Json& j, int& v, FieldContext& c) {
        // Read wide and checked: a number out of an int's range is an error, not a wrapped value.
        const double d = j.is_number() ? j.get<double>() : 0.5;
        const bool whole = j.is_number_integer() || (j.is_number_float() && std::trunc(d) == d);
        if (!whole || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) c.fail("expected an int");
        v = j.is_number_integer() ? static_cast<int>(j.get<int64_t>()) : static_cast<int>(d);
    }
    static Json write(int v) { return v; }
};

template <> struct FieldCodec<uint32_t> {
    static constexpr const char* type = "uint";
    static void read(const Json& j, uint32_t& v, FieldContext& c) {
        if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > 0xFFFFFFFFll) c.fail("expected a number from 0 to 4294967295");
        v = static_cast<uint32_t>(j.get<int64_t>());
    }
    static Json write(uint32_t v) { return v; }
};

template <> struct FieldCodec<float> {
    static constexpr const char* type = "float";
    static void read(const Json& j, float& v, FieldContext& c) {
        if (!j.is_number() || std::fabs(j.get<double>()) > std::numeric_limits<float>::max()) c.fail("expected a number");
        v = static_cast<float>(j.get<double>());
    }
    static Json write(float v) { return v; }
};

template <> struct FieldCodec<std::string> {
    static constexpr const char* type = "string";
    static void read(const Json& j, std::string& v, FieldContext& c) {
        if (!j.is_string()) c.fail("expected a string");
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

namespace detail {
void readFloats(const Json& j, float* out, size_t count, size_t minimum, const char* keys, FieldContext& c);
}

template <> struct FieldCodec<Vec2> {
    static constexpr const char* type = "vector2";
    static void read(const Json& j, Vec2& v, FieldContext& c) {
        float f[2] = {0, 0};
        detail::readFloats(j, f, 2, 2, "xy", c);
        v = {f[0], f[1]};
    }
    static Json write(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <> struct FieldCodec<Vec3> {
    static constexpr const char* type = "vector3";
    static void read(const Json& j, Vec3& v, FieldContext& c) {
        float f[3] = {0, 0, 0};
        detail::readFloats(j, f, 3, 2, "xyz", c);
        v = {f[0], f[1], f[2]};
    }
    static Json write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

/// Colours: "#rrggbb", "#aarrggbb" (as Tiled writes them) or [r, g, b(, a)] in 0..1.
template <> struct FieldCodec<Color> {
    static constexpr const char* type = "color";
    static void read(const Json& j, Color& v, FieldContext& c);
    static Json write(Color v);
};

/// Layer masks: a list of layer names, or the bits as an int.
template <> struct FieldCodec<LayerMask> {
    static constexpr const char* type = "layermask";
    static void read(const Json& j, LayerMask& v, FieldContext& c);
    static Json write(LayerMask v);
};

template <> struct FieldCodec<EntityRef> {
    static constexpr const char* type = "entity";
    static void read(const Json& j, EntityRef& v, FieldContext& c) {
        v = {};
        if (!j.is_null()) c.referEntity(v, j);
    }
    static Json write(const EntityRef& v);
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* type = "enum";
    static void read(const Json& j, E& v, FieldContext& c) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            const int i = j.get<int>();
            if (i < 0 || i >= static_cast<int>(names.size())) c.fail("enum value " + std::to_string(i) + " out of range");
            v = static_cast<E>(i);
            return;
        }
        if (!j.is_string()) c.fail("expected an enum name or number");
        const std::string s = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (s == names[i]) {
                v = static_cast<E>(i);
                return;
            }
        c.fail("unknown enum name \"" + s + "\"");
    }
    static Json write(E v) {
        const auto i = static_cast<size_t>(v);
        return i < EnumNames<E>::names.size() ? Json(EnumNames<E>::names[i]) : Json(static_cast<int>(i));
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr const char* type = "list";
    static void read(const Json& j, std::vector<T>& v, FieldContext& c);
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& x : v) out.push_back(FieldCodec<T>::write(x));
        return out;
    }
};

template <class T> void FieldCodec<std::vector<T>>::read(const Json& j, std::vector<T>& v, FieldContext& c) {
    if (!j.is_array()) c.fail("expected a list");
    v.clear();
    v.resize(j.size());  // sized first: entity references keep pointers to the elements
    for (size_t i = 0; i < j.size(); ++i) {
        c.pushPath("[" + std::to_string(i) + "]");
        FieldCodec<T>::read(j[i], v[i], c);
        c.popPath();
    }
}

}  // namespace rt
