#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "runtime/core/TypeInfo.h"

namespace rt {

template <class T> class TypeBuilder;

/// Every behaviour class the game knows, registered once by name. Loaders, timed calls, messages,
/// animation events, UI actions and the runner's --watch all read this one list.
class TypeRegistry {
public:
    static TypeRegistry& global();

    /// Registers class T under `name` (again: the earlier registration is replaced).
    template <class T> TypeBuilder<T> add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() const { return byName_; }

private:
    TypeInfo& insert(std::string name, std::type_index type);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

namespace detail {

// By value: an operation taking `const std::string&` gets a string that lives through the call.
template <class P> std::decay_t<P> fromValue(const Value& v) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, Value>) {
        return v;
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&v)) return std::string_view(*s);
        return {};
    }
    if constexpr (!std::is_enum_v<D> && !std::is_same_v<D, Value> && !std::is_same_v<D, std::string_view>) {
        if (auto* x = std::get_if<D>(&v)) return *x;
        return D{};
    }
}

}  // namespace detail

/// Declares the fields and operations of one class:
///   registry.add<Player>("Player").field("speed", &Player::speed).operation("Jump", &Player::Jump);
/// Defaults are read from a default-made T, so each default is written once, at the member.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C> TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        info_.fields.push_back(FieldInfo{
            std::move(name), FieldCodec<M>::type, FieldCodec<M>::write(prototype().*member),
            [member](Behaviour& b, const Json& j, FieldContext& c) { FieldCodec<M>::read(j, static_cast<T&>(b).*member, c); },
            [member](const Behaviour& b) { return FieldCodec<M>::write(static_cast<const T&>(b).*member); }});
        return *this;
    }

    template <class R, class C> TypeBuilder& operation(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "operation of another class");
        add(std::move(name), [fn](Behaviour& b, const Value&) { (static_cast<T&>(b).*fn)(); });
        return *this;
    }

    template <class R, class C, class P> TypeBuilder& operation(std::string name, R (C::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>, "operation of another class");
        add(std::move(name), [fn](Behaviour& b, const Value& v) { (static_cast<T&>(b).*fn)(detail::fromValue<P>(v)); });
        return *this;
    }

    /// Takes on every field and operation of a registered base class.
    template <class B> TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<B, T>, "not a base");
        const TypeInfo* base = TypeRegistry::global().find(typeid(B));
        if (!base) return *this;
        info_.fields.insert(info_.fields.begin(), base->fields.begin(), base->fields.end());
        info_.operations.insert(info_.operations.begin(), base->operations.begin(), base->operations.end());
        return *this;
    }

private:
    static const T& prototype() {
        static const T p{};
        return p;
    }
    void add(std::string name, std::function<void(Behaviour&, const Value&)> fn) {
        for (auto& op : info_.operations)
            if (op.name == name) {
                op.call = std::move(fn);  // a derived class overrides the base's operation
                return;
            }
        info_.operations.push_back({std::move(name), std::move(fn)});
    }
    TypeInfo& info_;
};

template <class T> TypeBuilder<T> TypeRegistry::add(std::string name) {
    static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours register");
    TypeInfo& info = insert(std::move(name), typeid(T));
    info.create = [] { return std::unique_ptr<Behaviour>(Behaviour::construct<T>()); };
    return TypeBuilder<T>(info);
}

}  // namespace rt
