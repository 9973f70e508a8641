#pragma once
#include "runtime/ui/LayoutElement.h"

namespace rt {

/// Fades and locks a UI subtree: alphas multiply down the tree, and a group that is not
/// interactable (or does not block raycasts) makes its whole subtree so.
class CanvasGroup : public LayoutElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace rt
