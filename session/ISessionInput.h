#pragma once

/// What the session asks of the input bridge that turns controls into character commands.
class ISessionInput {
public:
    virtual ~ISessionInput() = default;
    /// Releases a held shoot control (death must not leave the gun firing).
    virtual void setShooting(bool shooting) = 0;
    /// Releases every held movement control.
    virtual void StopMove() = 0;
};
