#pragma once
#include "runtime/core/Behaviour.h"
#include "session/ISessionKeyUI.h"

namespace rt {
class Animator;
class Image;
class SpriteRenderer;
}

/// The HUD's key indicator, driven by the session's key flag through its animator's bools "got"
/// and "get" and trigger "use". The animator paints a switched-off sprite renderer on the same
/// entity; the HUD's image shows that frame.
class KeyUI final : public rt::Behaviour, public ISessionKeyUI {
public:
    /// The HUD's indicator; set when it is created.
    static KeyUI* Instance;

    rt::Animator* anim = nullptr;

    /// The character took a key.
    void Get() override;
    /// A gate took the key.
    void Used() override;

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    rt::SpriteRenderer* frame_ = nullptr;
    rt::Image* image_ = nullptr;
};
