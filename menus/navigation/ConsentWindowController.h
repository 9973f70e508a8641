#pragma once
#include <string_view>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The notice of the game's first start, over a shade that takes every touch: LET'S GO accepts it
/// (and the saved progress remembers that, so it never shows again), the close button only puts
/// it away (the shade stays, and a touch on it brings the notice back). The play button is hidden
/// while the notice is up. The buttons' actions (CloseWindow, LetsGo, OnBackgroundOverlayClick)
/// are bound in the notice's data.
class ConsentWindowController final : public rt::Behaviour {
public:
    /// The saved flag that the notice was accepted.
    static constexpr std::string_view kAcceptedKey = "ConsentAccepted";
    /// The scene's controller; set when created, cleared when destroyed.
    static ConsentWindowController* instance;
    /// Accepted during this run (also kept in the saved progress).
    static bool hasShownConsent;

    rt::EntityRef consentWindow;
    rt::EntityRef backgroundOverlay, closeButton, letsGoButton;  ///< buttons; their actions are bound in data
    rt::EntityRef playButton;

    /// Shows the notice and its shade, hides the play button and selects LET'S GO.
    void ShowConsentWindow();
    /// Puts the notice away without accepting it: the shade stays up, and is selected.
    void CloseWindow();
    /// Accepts the notice: both go and the play button comes back.
    void LetsGo();
    /// A touch or Return on the shade brings the put-away notice back.
    void OnBackgroundOverlayClick();
    /// Shows the play button when it is hidden.
    void ActivatePlayButtonIfNecessary();

    /// Accepted in this run or in an earlier one.
    static bool accepted();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
