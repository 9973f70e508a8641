#pragma once
#include <SDL.h>

#include "runtime/core/FieldCodec.h"
#include "runtime/input/Input.h"

namespace rt {

/// Key fields are written as SDL key names ("Space", "Left Ctrl", "J") and checked when loaded.
template <> struct FieldCodec<SDL_Scancode> {
    static constexpr const char* type = "key";
    static void read(const Json& j, SDL_Scancode& v, FieldContext& c) {
        v = SDL_SCANCODE_UNKNOWN;
        if (j.is_null()) return;  // no key bound
        if (!j.is_string()) c.fail("expected a key name such as \"Space\" or \"Left Ctrl\"");
        v = Input::scancode(j.get<std::string>());
        if (v == SDL_SCANCODE_UNKNOWN) c.fail("unknown key \"" + j.get<std::string>() + "\"");
    }
    static Json write(SDL_Scancode v) { return v == SDL_SCANCODE_UNKNOWN ? Json(nullptr) : Json(SDL_GetScancodeName(v)); }
};

}  // namespace rt
