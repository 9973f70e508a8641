#pragma once
#include <stdexcept>
#include <string>

#include "runtime/core/FieldCodec.h"

/// A field reader's context for reading single values in tests: a failure throws its message as a
/// std::runtime_error; there is no world and no entity tree to refer to.
class ThrowingFieldContext : public rt::FieldContext {
public:
    [[noreturn]] void fail(const std::string& what) const override { throw std::runtime_error(what); }
    void referEntity(rt::EntityRef&, const rt::Json&) override {}
    rt::World& world() override { throw std::logic_error("no world"); }
    void pushPath(const std::string&) override {}
    void popPath() override {}
};
