#pragma once

/// The key indicator of the GUI, told when the character gets or uses a key.
class ISessionKeyUI {
public:
    virtual ~ISessionKeyUI() = default;
    virtual void Get() = 0;
    virtual void Used() = 0;
};
