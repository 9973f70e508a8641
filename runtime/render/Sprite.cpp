/*
 * Converts between "sheet/frame" text and a sheet pointer with a frame index. The last slash is
 * the split, so folders stay in the sheet's part. Sheets come from the SpriteSheet cache; the
 * codec walks the same path as find but gives a separate message for each way it can fail.
 */
#include "runtime/render/Sprite.h"

#include "runtime/render/SpriteSheet.h"

namespace rt {

Sprite Sprite::find(std::string_view ref) {
    const size_t slash = ref.rfind('/');
    if (slash == std::string_view::npos) return {};
    const SpriteSheet* sheet = SpriteSheet::get(ref.substr(0, slash));
    return sheet ? sheet->frame(ref.substr(slash + 1)) : Sprite{};
}

const SpriteFrame& Sprite::data() const { return sheet->frameAt(frame); }

std::string Sprite::ref() const { return *this ? sheet->name() + "/" + data().name : std::string(); }

Vec2 Sprite::worldSize() const {
    if (!*this) return {};
    const SpriteFrame& f = data();
    // A 64 by 16 pixel frame at 32 pixels per unit measures 2 by 0.5 units.
    return Vec2(static_cast<float>(f.w), static_cast<float>(f.h)) / sheet->pixelsPerUnit();
}

void FieldCodec<Sprite>::read(const Json& j, Sprite& v, FieldContext& c) {
    // Emptied first, so that null and "" clear an earlier sprite instead of keeping it.
    v = {};
    if (j.is_null()) return;
    if (!j.is_string()) c.fail("expected a sprite \"sheet/frame\"");
    const std::string ref = j.get<std::string>();
    if (ref.empty()) return;
    const size_t slash = ref.rfind('/');
    if (slash == std::string::npos) c.fail("expected a sprite \"sheet/frame\", got \"" + ref + "\"");
    std::string error;
    const SpriteSheet* sheet = SpriteSheet::get(ref.substr(0, slash), &error);
    if (!sheet) c.fail(error);
    v = sheet->frame(ref.substr(slash + 1));
    if (!v) c.fail("sprite sheet \"" + sheet->name() + "\" has no frame \"" + ref.substr(slash + 1) + "\"");
}

Json FieldCodec<Sprite>::write(const Sprite& v) { return v ? Json(v.ref()) : Json(nullptr); }

}  // namespace rt
