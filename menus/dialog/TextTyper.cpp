/*
 * Types a message into a UI text by copying whole UTF-8 characters from a byte position that moves
 * forward. Reset sets the message and rewinds the counters, update adds a character when game time
 * reaches the next due moment, and Complete jumps to the end. The typing flag is true while bytes
 * remain, and typeNextLetter relies on that.
 */
#include "menus/dialog/TextTyper.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/ui/Text.h"
#include "session/SoundManager.h"

namespace {
constexpr int kLettersPerBlip = 3;
constexpr float kBlipVolume = 0.35f;

// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead) {
    // The highest range is tested first. A lead byte of 0xE2 fails the first test and passes the
    // second, giving 3; ASCII falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

rt::Text* TextTyper::target() const {
    rt::Entity* e = text ? text.get() : &entity();
    return e ? e->get<rt::Text>() : nullptr;
}

void TextTyper::start() {
    // A message given through Reset before the first frame wins over the configured text.
    if (reset_) return;
    rt::Text* ui = target();
    Reset(textComp.empty() && ui ? ui->text : textComp);
}

void TextTyper::Reset(std::string _message) {
    reset_ = true;
    message = std::move(_message);
    typed_ = 0;
    letters_ = 0;
    // Due at once, so the first letter appears at the next update instead of after a pause.
    nextLetterAt_ = time().time;
    isTyping = !message.empty();
    if (rt::Text* ui = target()) {
        ui->text.clear();
        ui->text.reserve(message.size());  // typing then never allocates
    }
}

void TextTyper::Complete() {
    if (!isTyping) return;
    typed_ = message.size();
    if (rt::Text* ui = target()) ui->text = message;
    isTyping = false;
    rt::Log::info("Done");
}

void TextTyper::update() {
    if (isTyping && time().time >= nextLetterAt_) typeNextLetter();
}

void TextTyper::typeNextLetter() {
    // Capped at the bytes left, so a character cut off at the end of the message cannot push the
    // position past its size.
    const std::size_t length = std::min(characterLength(static_cast<unsigned char>(message[typed_])), message.size() - typed_);
    if (rt::Text* ui = target()) ui->text.append(message, typed_, length);
    const bool space = message[typed_] == ' ';
    typed_ += length;
    nextLetterAt_ = time().time + letterPause;
    // Spaces neither count nor sound. The count is tested before it goes up, so the 1st, 4th and
    // 7th letters blip.
    if (!space && letters_++ % kLettersPerBlip == 0) playBlip();
    if (typed_ < message.size()) return;
    isTyping = false;
    rt::Log::info("Done");
}

void TextTyper::playBlip() const {
    // The count has already gone up here: the blips come at 1, 4 and 7, which divide to 0, 1 and
    // 2, so the second sound takes the odd turns. Without a second sound the first plays each
    // time.
    const bool second = typeSound2 && (letters_ / kLettersPerBlip) % 2 == 1;
    SoundManager::PlaySfx(second ? typeSound2 : typeSound1, kBlipVolume);
}
