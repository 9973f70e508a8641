#pragma once

namespace rt {

/// The way back for keys, pads and remotes: the UI asks the behaviours on the selected entity,
/// then on the entities above it, until one takes the pad's B.
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    /// True when it went back (the search stops there).
    virtual bool cancel() = 0;
};

}  // namespace rt
