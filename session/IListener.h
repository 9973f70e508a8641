#pragma once

/// The session's events. The session calls them on every behaviour of every active entity that
/// implements this interface, found anew at each event; nothing registers.
/// Only IPlay, ISuccess, IGameOver and IOnRespawn are ever sent; the others exist for symmetry.
class IListener {
public:
    virtual ~IListener() = default;
    /// Play begins (after the start menu).
    virtual void IPlay() {}
    /// The level is completed, before the finish delay.
    virtual void ISuccess() {}
    virtual void IPause() {}
    virtual void IUnPause() {}
    /// Final game over: the continue offer was refused, ran out or was impossible.
    virtual void IGameOver() {}
    /// The character is about to be put back at the checkpoint.
    virtual void IOnRespawn() {}
    virtual void IOnStopMovingOn() {}
    virtual void IOnStopMovingOff() {}
};
