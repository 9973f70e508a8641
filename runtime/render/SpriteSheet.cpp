/*
 * Loads sprite sheet descriptions from JSON and keeps them for the rest of the run. A request
 * looks in the cache by name and loads on a miss; loading builds the frames first and then the
 * clips, whose frame names are resolved against those frames. Sprites hold a plain pointer to
 * their sheet, so a sheet must keep its address: it lives on the heap and its cache entry is not
 * erased.
 */
#include "runtime/render/SpriteSheet.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"

namespace rt {

namespace {

using Json = nlohmann::json;

// Cached by name; a failed load stays null, with its error, so that it is read and logged once.
struct Cached {
    std::unique_ptr<SpriteSheet> sheet;
    std::string error;
};

// A function-local static is built on first use, so a sheet can be requested while other statics
// are still being set up.
std::map<std::string, Cached, std::less<>>& cache() {
    static std::map<std::string, Cached, std::less<>> sheets;
    return sheets;
}

// Refuses 16.0 as well as "16", since only JSON integers pass. Call it inside load's try block,
// which catches the exception and puts the file's name in front of the message.
int integer(const Json& j, const char* key, const std::string& where) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) throw std::runtime_error(where + ": \"" + key + "\" must be an integer");
    return it->get<int>();
}

}  // namespace

const SpriteSheet* SpriteSheet::get(std::string_view name, std::string* error) {
    auto& sheets = cache();
    auto it = sheets.find(name);
    if (it == sheets.end()) {
        Cached loaded;
        loaded.sheet = load(std::string(name), Assets::path("sprites/" + std::string(name) + ".json"), loaded.error);
        // Reached only on a miss, so asking again for a broken sheet does not repeat the message.
        if (!loaded.sheet && !error) Log::error(loaded.error);
        it = sheets.emplace(std::string(name), std::move(loaded)).first;
    }
    // Later requests for a failed sheet get the stored reason too, without reading the file again.
    if (!it->second.sheet && error) *error = it->second.error;
    return it->second.sheet.get();
}

std::unique_ptr<SpriteSheet> SpriteSheet::load(std::string name, const std::string& file, std::string& error) {
    std::string text;
    if (!Assets::readFile(file, text)) {
        error = "Sprite sheet " + file + ": cannot read the file";
        return nullptr;
    }
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->name_ = std::move(name);
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) throw std::runtime_error("expected an object");
        if (!root.contains("image") || !root["image"].is_string()) throw std::runtime_error("\"image\" must be a file name");
        // The image is found relative to the description's own folder: "bat.png" in
        // sprites/enemies/bat.json means sprites/enemies/bat.png. An absolute path replaces the
        // folder.
        sheet->imagePath_ = (std::filesystem::path(file).parent_path() / root["image"].get<std::string>()).string();
        if (root.contains("pixelsPerUnit")) {
            // Zero must be refused because Sprite::worldSize divides by this value.
            if (!root["pixelsPerUnit"].is_number() || root["pixelsPerUnit"].get<float>() <= 0)
                throw std::runtime_error("\"pixelsPerUnit\" must be a positive number");
            sheet->pixelsPerUnit_ = root["pixelsPerUnit"].get<float>();
        }
        if (!root.contains("frames") || !root["frames"].is_object()) throw std::runtime_error("\"frames\" must be an object");
        // The JSON library keeps object keys sorted, so frame indices follow the names and not the
        // order in the file: "run_10" comes before "run_2".
        for (const auto& [frameName, f] : root["frames"].items()) {
            const std::string where = "frame \"" + frameName + "\"";
            if (!f.is_object()) throw std::runtime_error(where + ": expected an object");
            SpriteFrame frame{frameName, integer(f, "x", where), integer(f, "y", where), integer(f, "w", where), integer(f, "h", where)};
            if (frame.w <= 0 || frame.h <= 0) throw std::runtime_error(where + ": \"w\" and \"h\" must be positive");
            if (const auto p = f.find("pivot"); p != f.end()) {
                if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
                    throw std::runtime_error(where + ": \"pivot\" must be [x, y]");
                frame.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            }
            // The index is taken before the push, so it equals the position the frame is about to
            // fill: 0 for the first.
            sheet->frameIndex_[frameName] = static_cast<int>(sheet->frames_.size());
            sheet->frames_.push_back(std::move(frame));
        }
        if (const auto clips = root.find("clips"); clips != root.end()) {
            if (!clips->is_object()) throw std::runtime_error("\"clips\" must be an object");
            for (const auto& [clipName, c] : clips->items()) {
                const std::string where = "clip \"" + clipName + "\"";
                if (!c.is_object() || !c.contains("frames") || !c["frames"].is_array())
                    throw std::runtime_error(where + ": \"frames\" must be a list of frame names");
                SpriteClip clip;
                for (const Json& n : c["frames"]) {
                    // An entry that is not a string becomes an empty sprite, so the one check
                    // below catches it together with unknown names. The sprite stores this sheet's
                    // address, which stays the same when the unique_ptr is moved into the cache.
                    const Sprite s = n.is_string() ? sheet->frame(n.get<std::string>()) : Sprite{};
                    if (!s) throw std::runtime_error(where + ": unknown frame " + n.dump());
                    clip.frames.push_back(s);
                }
                if (c.contains("fps")) {
                    if (!c["fps"].is_number() || c["fps"].get<float>() <= 0) throw std::runtime_error(where + ": \"fps\" must be a positive number");
                    clip.fps = c["fps"].get<float>();
                }
                if (c.contains("loop")) {
                    if (!c["loop"].is_boolean()) throw std::runtime_error(where + ": \"loop\" must be true or false");
                    clip.loop = c["loop"].get<bool>();
                }
                sheet->clips_.emplace(clipName, std::move(clip));
            }
        }
    } catch (const std::exception& e) {
        // The JSON library's parse and type errors arrive here as well. The half-built sheet is
        // destroyed on return, so a caller gets a complete sheet or none.
        error = "Sprite sheet " + file + ": " + e.what();
        return nullptr;
    }
    return sheet;
}

Sprite SpriteSheet::frame(std::string_view name) const {
    const auto it = frameIndex_.find(name);
    return it == frameIndex_.end() ? Sprite{} : Sprite{this, it->second};
}

// The pointer leads into the map, which is not changed after loading, so it is good for as long as
// the sheet.
const SpriteClip* SpriteSheet::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace rt
