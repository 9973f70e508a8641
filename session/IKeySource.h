#pragma once

/// Something in a level that can hand the session its key (a key lying about, a wave that ends with
/// one). Locked gates ask for one when the level starts, so that a gate no key can open is logged.
class IKeySource {
public:
    virtual ~IKeySource() = default;
    /// True when it will give the key once the player earns it.
    virtual bool givesKey() const = 0;
};
