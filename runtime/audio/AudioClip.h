#pragma once
#include <string>
#include <string_view>

#include "runtime/core/FieldCodec.h"

namespace rt {

/// A sound by resource path ("sounds/jump" is assets/sounds/jump.wav). Clips are loaded once and live
/// for the whole run; the audio device decodes them for playing.
class AudioClip {
public:
    AudioClip(std::string name, std::string file, float length);

    /// The clip of a resource path, loaded at the first ask; null (and one error line naming the
    /// file) when it is missing or broken, so callers play silence.
    static const AudioClip* find(std::string_view path);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    /// Seconds at normal pitch.
    float length() const { return length_; }

private:
    std::string name_;
    std::string file_;
    float length_;
};

/// Clip fields are resource paths; a missing clip is logged and leaves the field empty (silence).
template <> struct FieldCodec<const AudioClip*> {
    static constexpr const char* type = "clip";
    static void read(const Json& j, const AudioClip*& v, FieldContext& c) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) c.fail("expected a sound path such as \"sounds/jump\"");
        v = AudioClip::find(j.get<std::string>());
    }
    static Json write(const AudioClip* v) { return v ? Json(v->name()) : Json(nullptr); }
};

}  // namespace rt
