#pragma once
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/render/Sprite.h"

/// One line of a dialogue: who says it, the two speakers' portraits (a portrait per mood) and
/// the words.
struct Dialogs {
    rt::Sprite leftIcon, rightIcon;
    bool isLeftFirst = false;  ///< the left speaker says this line
    std::string messages;
    const rt::AudioClip* soundMessages = nullptr;  ///< played as the line opens
};

/// In data: {"leftIcon": "portraits/hero_smile", "rightIcon": "portraits/brute_angry",
/// "isLeftFirst": true, "messages": "...", "soundMessages": "sounds/x"}; members optional.
template <> struct rt::FieldCodec<Dialogs> {
    static constexpr const char* type = "Dialogs";
    static void read(const Json& j, Dialogs& v, FieldContext& c);
    static Json write(const Dialogs& v);
};
