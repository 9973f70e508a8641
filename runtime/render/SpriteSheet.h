#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "runtime/core/Vector.h"
#include "runtime/render/Sprite.h"

namespace rt {

/// One frame of a sheet: its pixel rectangle (from the image's top-left) and its pivot in 0..1 of
/// the frame, y up from the bottom.
struct SpriteFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
};

/// A named run of frames played at `fps` frames per second.
struct SpriteClip {
    std::vector<Sprite> frames;
    float fps = 8;
    bool loop = true;
};

/// A PNG sheet with named frames and clips, from `assets/sprites/<name>.json`. The image itself is
/// read only when a renderer first draws from it (headless runs without pictures never touch it).
class SpriteSheet {
public:
    /// The cached sheet `name` ("hero", "enemies/bat"); null when it is missing or broken, with the
    /// error naming the file and what is wrong in `error` when given, else logged once.
    static const SpriteSheet* get(std::string_view name, std::string* error = nullptr);
    /// Reads a sheet description file; null with `error` set (naming the file) when it cannot.
    static std::unique_ptr<SpriteSheet> load(std::string name, const std::string& file, std::string& error);

    const std::string& name() const { return name_; }
    /// The PNG's path on disk.
    const std::string& imagePath() const { return imagePath_; }
    /// Pixels per world unit: a frame of w pixels is w / pixelsPerUnit units wide.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// The named frame, or an empty Sprite.
    Sprite frame(std::string_view name) const;
    /// The named clip, or null.
    const SpriteClip* clip(std::string_view name) const;
    const SpriteFrame& frameAt(int index) const { return frames_[static_cast<size_t>(index)]; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

private:
    std::string name_;
    std::string imagePath_;
    float pixelsPerUnit_ = 32;
    std::vector<SpriteFrame> frames_;
    // Ordered maps look up by string_view without making a string.
    std::map<std::string, int, std::less<>> frameIndex_;
    std::map<std::string, SpriteClip, std::less<>> clips_;
};

}  // namespace rt
