// The shipped dialogue panel driven by a meeting region built in code: who talks, what is typed,
// what a press does, and what the meeting leaves behind.
#include "tests/menus/MenuTemplates.h"

#include <vector>

#include "menus/dialog/DialogManager.h"
#include "menus/dialog/DialogUITrigger.h"
#include "menus/dialog/TextTyper.h"
#include "player/Player.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "tests/level-data/GameData.h"
#include "world/KeyItem.h"

namespace {

// Makes one line of dialogue, spoken by the left or the right side. Both portraits are set either
// way, because the silent speaker's face is shown too, only tinted.
Dialogs line(bool left, const char* text) {
    Dialogs d;
    d.isLeftFirst = left;
    d.messages = text;
    d.leftIcon = rt::Sprite::find("portraits/hero_normal");
    d.rightIcon = rt::Sprite::find("portraits/brute_angry");
    return d;
}

// Sets the shipped panel, the shipped character and one meeting region side by side. Tests start
// the talk with meet() and press by calling the panel's Next, so no input events are involved.
class Dialog : public MenuTemplates {
protected:
    void SetUp() override {
        MenuTemplates::SetUp();
        loadGameData();
        world.addSystem(std::make_unique<rt::Physics>());
        session = &world.create("GameManager").add<GameManager>();
        // There are no level menus here to run an intro, so the session is put in play by hand.
        session->State = GameState::Playing;
        menusRoot = &instantiate("Menus/Dialog");
        hero = instantiate("Player/Player").get<Player>();
        ASSERT_NE(hero, nullptr);
        world.step(frame);
        hero->IPlay();
        panel = DialogManager::Instance;
        trigger = &world.create("Meeting").add<DialogUITrigger>();
        trigger->setCameraLimitMin = trigger->setCameraLimitMax = false;
        // Two lines, the left speaker first. A line takes two presses when its typing is cut
        // short, so the whole talk takes four.
        trigger->dialogs = {line(true, "Hello there."), line(false, "Go away!")};
    }

    // Hands the character's collider straight to the region's handler, so the meeting starts at
    // once, wherever the two stand and without a physics step.
    void meet() { trigger->onTriggerEnter(*hero->entity().get<rt::Collider>()); }
    /// Presses until the panel closes; returns how many presses it took.
    int pressThrough() {
        int presses = 0;
        // The limit of 20 ends the loop if the panel never closes, so a fault shows as a failed
        // check and not as a hang. With no talk running there are no presses, and only the wait
        // below happens.
        while (panel->isWorking && presses < 20) {
            panel->Next();
            ++presses;
        }
        seconds(1.1f);  // the after-dialogue sequence
        return presses;
    }
    // The side is "Left" or "Right" and becomes part of the path, such as "Panel/Box/LeftText"; it
    // has to name an existing child, as the result is dereferenced directly.
    const TextTyper& box(const char* side) const {
        return *menusRoot->findChild(std::string("Panel/Box/") + side + "Text")->get<TextTyper>();
    }
    const rt::Image& face(const char* side) const {
        return *menusRoot->findChild(std::string("Panel/") + side + "Face")->get<rt::Image>();
    }
    // Counts the key items still in the world; a key the character has taken no longer counts.
    int keys() const {
        std::vector<KeyItem*> found;
        world.findObjectsOfType(found);
        return static_cast<int>(found.size());
    }

    GameManager* session = nullptr;
    Player* hero = nullptr;
    DialogManager* panel = nullptr;
    DialogUITrigger* trigger = nullptr;
};

TEST_F(Dialog, ThePanelTypesTheSpeakersLineAndAPressCompletesItBeforeGoingOn) {
    ASSERT_NE(panel, nullptr);
    meet();
    ASSERT_TRUE(shown("Panel"));
    EXPECT_FALSE(hero->isPlaying) << "the character is held";
    EXPECT_TRUE(shown("Panel/Box/LeftText"));
    EXPECT_FALSE(shown("Panel/Box/RightText"));
    EXPECT_EQ(face("Right").color, panel->colorNoTalk) << "the silent speaker is tinted";
    EXPECT_EQ(face("Left").color, (rt::Color{1, 1, 1, 1}));
    EXPECT_EQ(face("Left").sprite, rt::Sprite::find("portraits/hero_normal"));
    world.step(frame);
    // This is a reference to the label's live text, so the check after the press below sees the
    // completed line without another lookup.
    const std::string& typed = menusRoot->findChild("Panel/Box/LeftText")->get<rt::Text>()->text;
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), std::string("Hello there.").size()) << "typed letter by letter";

    panel->Next();
    EXPECT_EQ(typed, "Hello there.") << "the press completes the line";
    // The number of the line stays at 1, which shows that the press only finished the typing.
    EXPECT_EQ(panel->currentDialog, 1);
    panel->Next();
    EXPECT_EQ(panel->currentDialog, 2) << "the next press goes on";
    EXPECT_TRUE(shown("Panel/Box/RightText"));
    EXPECT_FALSE(shown("Panel/Box/LeftText"));
    EXPECT_EQ(face("Left").color, panel->colorNoTalk);
    EXPECT_TRUE(box("Right").isTyping);

    pressThrough();
    EXPECT_FALSE(shown("Panel"));
    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_TRUE(hero->isPlaying) << "the character plays on";
    EXPECT_FALSE(hero->forceStannding);
}

TEST_F(Dialog, AMeetingTalksAgainOnlyWhenAllowedAndHandsItsKeyOnce) {
    std::string error;
    trigger->keyItem.tmpl = rt::Template::find("Level/Key", &error);
    // The template is checked first, as a missing one would make every key check below fail for
    // the wrong reason.
    ASSERT_TRUE(trigger->keyItem) << error;
    trigger->givePlayerAKey = true;
    trigger->talkAgainDialogs = {line(false, "You again?")};
    struct Case {
        bool canTalkAgain;
        int secondLines;  // lines of the second meeting, 0 for none
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.canTalkAgain ? "can talk again" : "talks once");
        trigger->canTalkAgain = c.canTalkAgain;
        // Puts the region's own flags back, so that the same object acts as one never met in each
        // pass.
        trigger->isTalk = trigger->isGaveAKey = false;
        trigger->isFirstTalk = true;
        session->hasKey = false;
        meet();
        // Two lines and not one: the first meeting uses the main dialogue even when another for
        // later talks is set.
        EXPECT_EQ(panel->totalDialogs, 2);
        pressThrough();
        EXPECT_TRUE(session->hasKey) << "the key lands at the character, who takes it";
        // Cleared by hand so that a second key, if one were handed out, would set it again and be
        // noticed.
        session->hasKey = false;
        meet();
        EXPECT_EQ(panel->isWorking, c.secondLines > 0);
        if (c.secondLines) {
            EXPECT_EQ(panel->totalDialogs, c.secondLines);
        }
        // In the pass without a second talk this makes no press but still waits 1.1 s, long enough
        // for a wrongly given key to reach the character.
        pressThrough();
        EXPECT_FALSE(session->hasKey) << "one key for all meetings";
        EXPECT_EQ(keys(), 0);
    }
}

TEST_F(Dialog, AMeetingThatFinishesTheLevelEndsItAfterTheLastLine) {
    trigger->isFinishLevel = true;
    meet();
    // The first press completes line one, the second opens line two and the third completes that.
    // The fourth closes the talk, and the session must be finished in that same call, with no
    // frame stepped between.
    panel->Next();
    panel->Next();
    panel->Next();
    EXPECT_EQ(session->State, GameState::Playing) << "not before the last line";
    panel->Next();
    EXPECT_EQ(session->State, GameState::Finish);
}

TEST_F(Dialog, ASecondMeetingWhileOneRunsLeavesTheCharacterFree) {
    DialogUITrigger& other = world.create("Other").add<DialogUITrigger>();
    other.setCameraLimitMin = other.setCameraLimitMax = false;
    other.dialogs = {line(true, "Me too!")};
    meet();
    // The panel is already busy with the first meeting, so this one is turned away and must not
    // mark itself as talked.
    other.onTriggerEnter(*hero->entity().get<rt::Collider>());
    EXPECT_FALSE(other.isTalk) << "it waits for a later meeting";
    pressThrough();
    // The refused meeting must not leave a hold of its own, since its dialogue never runs and
    // nothing would release the character.
    EXPECT_TRUE(hero->isPlaying);
}

}  // namespace
