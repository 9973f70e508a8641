#pragma once
#include "runtime/core/Vector.h"

/// What the character asks of the camera that follows it: the view's limits, which it keeps to,
/// and one follow step after each of its moves.
class IFollowCamera {
public:
    virtual ~IFollowCamera() = default;
    /// True: only the character's calls of DoFollowPlayer move the camera.
    virtual void setManualControl(bool manual) = 0;
    /// One follow step; the character calls it in its late step, after it moved.
    virtual void DoFollowPlayer() = 0;
    /// The lower-left and upper-right view limits in world units: the character walks between
    /// their x and is lost below the lower y.
    virtual rt::Vec2 viewMin() const = 0;
    virtual rt::Vec2 viewMax() const = 0;
};
