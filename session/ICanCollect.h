#pragma once

/// A pickup collected when the character enters its trigger.
class ICanCollect {
public:
    virtual ~ICanCollect() = default;
    virtual void Collect() = 0;
};
