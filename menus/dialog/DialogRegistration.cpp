/*
 * Describes the dialogue, sign, tutorial and story behaviours to the runtime's global type
 * registry. Each class is added under a text name, followed by its fields as pairs of name and
 * member pointer; all but TutorialFlag also list operations, as pairs of name and method pointer.
 * registerDialogBehaviours is the entry point and passes the one registry through four local
 * helpers, grouped by feature. A member left out of these chains gets no name here, even if it is
 * public.
 */
#include "menus/dialog/DialogRegistration.h"

#include "menus/dialog/DialogManager.h"
#include "menus/dialog/DialogUITrigger.h"
#include "menus/dialog/InformationSign.h"
#include "menus/dialog/StoryComic.h"
#include "menus/dialog/TextTyper.h"
#include "menus/dialog/Tutorial.h"
#include "menus/dialog/TutorialFlag.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Covers the panel and the text box it drives: DialogManager calls Reset with a line's messages,
// and on a press reads isTyping to decide whether to call Complete.
void registerDialogPanel(rt::TypeRegistry& r) {
    // The compiler checks the member pointers but not the strings. Renaming a member breaks the
    // build here, while a changed string still compiles and alters the name under which the member
    // is looked up.
    r.add<TextTyper>("TextTyper")
        .field("letterPause", &TextTyper::letterPause)
        .field("typeSound1", &TextTyper::typeSound1)
        .field("typeSound2", &TextTyper::typeSound2)
        .field("text", &TextTyper::text)
        .field("textComp", &TextTyper::textComp)
        .field("message", &TextTyper::message)
        .field("isTyping", &TextTyper::isTyping)
        .operation("Init", &TextTyper::Init)
        .operation("Reset", &TextTyper::Reset)
        .operation("Complete", &TextTyper::Complete);
    // currentDialog, totalDialogs and isWorking are progress values, which StartDialog overwrites
    // when it opens a dialogue. The line list, the trigger, the talking entity and the two
    // end-of-dialogue flags have no entry; they arrive as arguments of StartDialog. Next and Skip
    // take no arguments and check isWorking themselves, so calling them by name while idle has no
    // effect.
    r.add<DialogManager>("DialogManager")
        .field("Panel", &DialogManager::Panel)
        .field("leftIconImage", &DialogManager::leftIconImage)
        .field("rightIconImage", &DialogManager::rightIconImage)
        .field("colorNoTalk", &DialogManager::colorNoTalk)
        .field("LeftDialog", &DialogManager::LeftDialog)
        .field("RightDialog", &DialogManager::RightDialog)
        .field("openSound", &DialogManager::openSound)
        .field("currentDialog", &DialogManager::currentDialog)
        .field("totalDialogs", &DialogManager::totalDialogs)
        .field("isWorking", &DialogManager::isWorking)
        .operation("Next", &DialogManager::Next)
        .operation("Skip", &DialogManager::Skip)
        .operation("ShowLeft", &DialogManager::ShowLeft)
        .operation("ShowLRight", &DialogManager::ShowLRight);
}

// Lists the trigger's configuration first and its progress state last, from isTalk to isFirstTalk.
// Defaults, such as 3 for limitLeftPos and 7 for limitRightPos, come from the initialisers in the
// class and not from this table.
void registerDialogTrigger(rt::TypeRegistry& r) {
    r.add<DialogUITrigger>("DialogUITrigger")
        .field("isFinishLevel", &DialogUITrigger::isFinishLevel)
        .field("disableWhenDone", &DialogUITrigger::disableWhenDone)
        .field("canTalkAgain", &DialogUITrigger::canTalkAgain)
        .field("hideSmallFaceIcon", &DialogUITrigger::hideSmallFaceIcon)
        .field("givePlayerAKey", &DialogUITrigger::givePlayerAKey)
        .field("soundDetectPlayer", &DialogUITrigger::soundDetectPlayer)
        .field("dialogs", &DialogUITrigger::dialogs)
        .field("talkAgainDialogs", &DialogUITrigger::talkAgainDialogs)
        .field("hideBossOnStart", &DialogUITrigger::hideBossOnStart)
        .field("showBossEffect", &DialogUITrigger::showBossEffect)
        .field("bossVisibleSound", &DialogUITrigger::bossVisibleSound)
        .field("activeBoss", &DialogUITrigger::activeBoss)
        .field("bossObject", &DialogUITrigger::bossObject)
        .field("changeMusic", &DialogUITrigger::changeMusic)
        .field("music", &DialogUITrigger::music)
        .field("musicVolume", &DialogUITrigger::musicVolume)
        .field("limitLeftPos", &DialogUITrigger::limitLeftPos)
        .field("limitRightPos", &DialogUITrigger::limitRightPos)
        .field("setCameraLimitMin", &DialogUITrigger::setCameraLimitMin)
        .field("setCameraLimitMax", &DialogUITrigger::setCameraLimitMax)
        .field("keyItem", &DialogUITrigger::keyItem)
        .field("isTalk", &DialogUITrigger::isTalk)
        .field("isTalking", &DialogUITrigger::isTalking)
        .field("isTakingFinish", &DialogUITrigger::isTakingFinish)
        .field("isGaveAKey", &DialogUITrigger::isGaveAKey)
        .field("isFirstTalk", &DialogUITrigger::isFirstTalk)
        .operation("FinishDialog", &DialogUITrigger::FinishDialog);
}

// Each class begins its own chain with r.add, because the field and operation calls that follow
// belong to the class just added. A new entry must therefore go before the semicolon of the right
// chain.
void registerSignsAndTutorial(rt::TypeRegistry& r) {
    r.add<InformationSign>("InformationSign")
        .field("activeButton", &InformationSign::activeButton)
        .field("detectZone", &InformationSign::detectZone)
        .field("radius", &InformationSign::radius)
        .field("detectHigh", &InformationSign::detectHigh)
        .field("sound", &InformationSign::sound)
        .field("spriteRenderer", &InformationSign::spriteRenderer)
        .field("inforContainer", &InformationSign::inforContainer)
        .field("mobileTut", &InformationSign::mobileTut)
        .field("windowsTut", &InformationSign::windowsTut)
        .field("spawnItem", &InformationSign::spawnItem)
        .field("item", &InformationSign::item)
        .field("spawnDelay", &InformationSign::spawnDelay)
        .field("localOffset", &InformationSign::localOffset)
        .field("playerInArea", &InformationSign::playerInArea)
        .field("isSpawning", &InformationSign::isSpawning)
        .operation("Check", &InformationSign::Check)
        .operation("Spawn", &InformationSign::Spawn);
    r.add<Tutorial>("Tutorial")
        .field("ImageTut", &Tutorial::ImageTut)
        .field("Panel", &Tutorial::Panel)
        .field("sound", &Tutorial::sound)
        .operation("Close", &Tutorial::Close);
    // Two data members and no operation, so nothing on this class can be called by name through
    // this table.
    r.add<TutorialFlag>("TutorialFlag")
        .field("tutorialSprite", &TutorialFlag::tutorialSprite)
        .field("tutorialName", &TutorialFlag::tutorialName);
}

// Skip here is StoryComic's own method. It shares its name with the operation of DialogManager,
// but each is registered in the chain of its own class.
void registerStory(rt::TypeRegistry& r) {
    r.add<StoryComic>("StoryComic")
        .field("anim", &StoryComic::anim)
        .field("textTyper", &StoryComic::textTyper)
        .field("textObj", &StoryComic::textObj)
        .field("animNextScene", &StoryComic::animNextScene)
        .field("delay", &StoryComic::delay)
        .field("nextSceneName", &StoryComic::nextSceneName)
        .field("LoadingObj", &StoryComic::LoadingObj)
        .field("backgroundMusic", &StoryComic::backgroundMusic)
        .field("sceneDatas", &StoryComic::sceneDatas)
        .field("slider", &StoryComic::slider)
        .field("progressText", &StoryComic::progressText)
        .operation("Skip", &StoryComic::Skip)
        .operation("LoadScene", &StoryComic::LoadScene);
}

}  // namespace

// Has to run before anything looks these types up by name. A further behaviour needs a chain in
// one of the helpers, or a new helper called from here.
void registerDialogBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerDialogPanel(r);
    registerDialogTrigger(r);
    registerSignsAndTutorial(r);
    registerStory(r);
}
