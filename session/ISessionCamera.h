#pragma once

/// What the session asks of the following camera.
class ISessionCamera {
public:
    virtual ~ISessionCamera() = default;
    /// While paused the camera stays where it is.
    virtual void setPauseCamera(bool paused) = 0;
    /// Puts the camera on the character at once.
    virtual void MoveCameraToPlayerPos() = 0;
};
