#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Moves a content rectangle left as a horizontal scrollbar's value goes from 0 to 1, so the
/// content's right end reaches its parent's right edge at 1.
class ScrollContent final : public rt::Behaviour {
public:
    rt::EntityRef scrollbar;  ///< the scrollbar; its own entity's when not set
    rt::EntityRef content;    ///< the RectTransform moved
    float distance = 0;       ///< canvas units moved over a full scroll; 0: content width minus parent width

    void start() override;
    /// After the per-frame steps, so this frame's scrolling is drawn at once.
    void lateUpdate() override;

private:
    float range() const;

    float originX_ = 0;  // the content's anchored x at value 0
};
