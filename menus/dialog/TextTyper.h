#pragma once
#include <cstddef>
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

namespace rt {
class Text;
}

/// Types a message into a UI text one letter at a time (whole UTF-8 characters), at most one a
/// frame and one every `letterPause` game seconds, with a soft blip every few letters. Standing
/// still while the time scale is 0.
class TextTyper final : public rt::Behaviour {
public:
    // Configured.
    float letterPause = 0.01f;                 ///< game seconds between letters
    const rt::AudioClip* typeSound1 = nullptr; ///< blips, taken in turn
    const rt::AudioClip* typeSound2 = nullptr;
    rt::EntityRef text;                        ///< the UI text it types into; its own entity's when not set
    std::string textComp;                      ///< typed when it starts; empty: what the UI text holds then

    // Run-time state.
    std::string message;  ///< what is being typed
    bool isTyping = false;

    /// Sets what it types when it starts.
    void Init(std::string _text) { textComp = std::move(_text); }
    /// Empties the UI text and types `_message` from its first letter.
    void Reset(std::string _message);
    /// Shows the whole message at once (a press while a line types).
    void Complete();

    void start() override;
    void update() override;

private:
    rt::Text* target() const;
    void typeNextLetter();
    void playBlip() const;

    std::size_t typed_ = 0;   // bytes of `message` shown
    float nextLetterAt_ = 0;  // game time of the next letter
    int letters_ = 0;         // letters typed since the last Reset, for the blips
    bool reset_ = false;      // Reset ran before the first frame
};
