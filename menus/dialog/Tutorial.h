#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"

/// The level's tutorial panel: a picture over a frozen game (time scale 0, the character held)
/// until the player closes it.
class Tutorial final : public rt::Behaviour {
public:
    /// The level's tutorial panel; set when created, cleared when it goes.
    static Tutorial* Instance;

    // Configured.
    rt::EntityRef ImageTut;  ///< the UI image showing the picture
    rt::EntityRef Panel;
    const rt::AudioClip* sound = nullptr;

    /// Shows `image` and freezes the game.
    void Open(rt::Sprite image);
    /// Hides the panel; the game goes on (the panel's close button).
    void Close();
    bool isOpen() const { return open_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool open_ = false;
};
