#pragma once

/// Hears the outcome of a rewarded video. Callers subscribe before asking and unsubscribe in the callback.
class IAdResult {
public:
    virtual ~IAdResult() = default;
    /// The video ended: `isSuccess` when it was watched through; `rewarded` is the amount granted.
    virtual void AdsManager_AdResult(bool isSuccess, int rewarded) = 0;
};
