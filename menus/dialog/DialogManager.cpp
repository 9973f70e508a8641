/*
 * Steps through a list of dialogue lines, showing one speech box at a time. StartDialog stores the
 * lines and the trigger, opens the panel and calls Next for the first line. Each later press also
 * goes through Next, which completes the running text, shows the line at currentDialog, or hands
 * over to Skip. Skip is the way out: it closes the panel, lets the session play and notifies the
 * trigger. The isWorking flag refuses a second start, and makes presses and skips do nothing while
 * idle.
 */
#include "menus/dialog/DialogManager.h"

#include <utility>

#include "menus/dialog/DialogUITrigger.h"
#include "menus/dialog/TextTyper.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Image.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/BlackScreenUI.h"

DialogManager* DialogManager::Instance = nullptr;

namespace {
constexpr rt::Color kTalking{1, 1, 1, 1};
constexpr float kFinishFadeSeconds = 1;
}  // namespace

void DialogManager::awake() { Instance = this; }

void DialogManager::start() {
    for (const rt::EntityRef* e : {&Panel, &LeftDialog, &RightDialog})
        if (*e) (*e)->setActive(false);
}

void DialogManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DialogManager::StartDialog(const std::vector<Dialogs>& _dialog, rt::Entity* obj, bool _disableWhenDone,
                                bool _isFinishLevel, bool _hideIconImage, DialogUITrigger* _currentTrigger) {
    rt::Log::info("StartDialog");
    if (isWorking) return;
    // Copied, so the dialogue does not depend on the caller's list staying alive.
    dialogs = _dialog;
    talkingGuy = obj;
    disableWhenDone = _disableWhenDone;
    isFinishLevel = _isFinishLevel;
    currentTrigger = _currentTrigger;
    totalDialogs = static_cast<int>(dialogs.size());
    currentDialog = 0;
    for (const rt::EntityRef* image : {&leftIconImage, &rightIconImage})
        if (*image) (*image)->setActive(!_hideIconImage);
    if (Panel) Panel->setActive(true);
    SoundManager::PlaySfx(openSound);
    isWorking = true;
    // Has to follow isWorking = true, because Next returns at once without it. An empty list ends
    // right here, since 0 >= 0 leads to Skip.
    Next();
}

void DialogManager::Next() {
    if (!isWorking) return;
    if (TextTyper* box = typer(); box && box->isTyping) {
        box->Complete();
        return;
    }
    // With two lines, the opening call shows index 0, a later press shows index 1, and the one
    // after that finds 2 >= 2 and ends the dialogue.
    if (currentDialog >= totalDialogs) {
        Skip();
        return;
    }
    const Dialogs& line = dialogs[static_cast<std::size_t>(currentDialog)];
    if (line.isLeftFirst) ShowLeft();
    else ShowLRight();
    tint(leftIconImage, line.isLeftFirst ? kTalking : colorNoTalk, line.leftIcon);
    tint(rightIconImage, line.isLeftFirst ? colorNoTalk : kTalking, line.rightIcon);
    // Advanced only now, because showBox reads its line through this index.
    ++currentDialog;
}

void DialogManager::ShowLeft() { showBox(LeftDialog, RightDialog); }
void DialogManager::ShowLRight() { showBox(RightDialog, LeftDialog); }

void DialogManager::showBox(const rt::EntityRef& box, const rt::EntityRef& hidden) {
    if (hidden) hidden->setActive(false);
    currentDialogue = box;
    // ShowLeft and ShowLRight can also be called directly, even after the last line, when the
    // index equals the count and no line is left to read.
    if (!box || currentDialog >= totalDialogs) return;
    const Dialogs& line = dialogs[static_cast<std::size_t>(currentDialog)];
    box->setActive(true);
    if (TextTyper* t = box->get<TextTyper>()) t->Reset(line.messages);
    SoundManager::PlaySfx(line.soundMessages);
}

void DialogManager::tint(const rt::EntityRef& image, rt::Color color, const rt::Sprite& sprite) const {
    rt::Image* ui = image ? image->get<rt::Image>() : nullptr;
    if (!ui) return;
    ui->color = color;
    ui->sprite = sprite;
}

TextTyper* DialogManager::typer() const { return currentDialogue ? currentDialogue->get<TextTyper>() : nullptr; }

void DialogManager::Skip() {
    if (!isWorking) return;
    rt::Log::info("Finish Dialog");
    isWorking = false;
    currentDialog = 0;
    // Hidden first, so the selection goes back before play resumes.
    if (Panel) Panel->setActive(false);
    for (const rt::EntityRef* box : {&LeftDialog, &RightDialog})
        if (*box) (*box)->setActive(false);
    currentDialogue = {};
    // The member is emptied before the trigger is called, so a dialogue started from that call
    // would keep the trigger it stores.
    DialogUITrigger* trigger = std::exchange(currentTrigger, nullptr);
    // A dialogue never brings back a session that ended meanwhile.
    GameManager* session = GameManager::Instance;
    if (session && (session->State == GameState::Menu || session->State == GameState::Playing)) session->State = GameState::Playing;
    // A trigger hides itself once its after-dialogue sequence has run: hiding it now would stop it.
    if (trigger) trigger->FinishDialog();
    else if (talkingGuy) talkingGuy->setActive(!disableWhenDone);
    if (!isFinishLevel) return;
    if (BlackScreenUI::instance) BlackScreenUI::instance->Show(kFinishFadeSeconds);
    if (session) session->GameFinish(0);
}
