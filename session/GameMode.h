#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"

/// The frame-time overlay, kept across scene loads; a second copy removes itself.
class GameMode final : public rt::Behaviour {
public:
    static GameMode* Instance;

    bool showInfor = true;
    int setFPS = 60;                      ///< target frame rate set on the first frame
    bool setScreenResolution = true;
    rt::Vec2 screenResolution{1280, 720}; ///< pixels
    bool useTimer = true;
    float deltaTime = 0;                  ///< smoothed real seconds per frame
    std::string facebookLink;

    /// The overlay's lines as last drawn: "16.7 ms (60 fps)" from the smoothed frame time, and the
    /// screen size as "1280x720" (drawn 250 pixels from the left).
    const std::string& frameText() const { return frameText_; }
    const std::string& resolutionText() const { return resolutionText_; }
    /// Overlay text size in pixels: a fiftieth of the screen height.
    static int fontSize();

    void OpenFacebook();

    void awake() override;
    void start() override;
    /// One overlay pass per frame: smooths the frame time and draws the overlay.
    void lateUpdate() override;
    void onDestroy() override;

private:
    std::string frameText_;       // kept between frames so that drawing does not allocate
    std::string resolutionText_;
};
