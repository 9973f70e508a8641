/*
 * Plays the shipped level menus through injected key and pad events instead of direct calls. Each
 * tap feeds a press and its release to the input system, and the tests then compare the event
 * system's selection, written as a path under the menus' root, with the button expected. The setup
 * runs the intro to its end, so each test starts in play with no panel open.
 */
#include "tests/menus/MenuTemplates.h"

#include "menus/NotEnoughCoins.h"
#include "runtime/ui/EventSystem.h"

namespace {

/// The shipped menus in play, worked with keys, a pad and a remote.
class MenuNavigation : public MenuTemplates {
protected:
    void SetUp() override {
        // The base setup registers the classes the template uses and creates the input system that
        // taps go to, so it has to come before the menus are instantiated.
        MenuTemplates::SetUp();
        session = &world.create("GameManager").add<GameManager>();
        menusRoot = &instantiate("Menus/LevelMenus");
        seconds(2.1f);
        ASSERT_EQ(session->State, GameState::Playing);
    }
    /// One frame with a key or pad button tapped.
    void tap(SDL_Scancode key) { press(rt::InputEvent::key(key, true), rt::InputEvent::key(key, false)); }
    void tap(SDL_GameControllerButton button) { press(rt::InputEvent::padButton(button, true), rt::InputEvent::padButton(button, false)); }
    /// The selected entity's path under the menus, or "none".
    std::string selected() const {
        const rt::Entity* e = rt::EventSystem::current() ? rt::EventSystem::current()->selected() : nullptr;
        std::string path = e ? e->name() : "none";
        // Climbs from the selected entity towards the menus' root and puts each parent's name in
        // front: Resume becomes "Window/Resume", then "GamePause/Window/Resume". The root's own
        // name is left out.
        for (const rt::Entity* p = e ? e->parent() : nullptr; p && p != menusRoot; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
    bool paused() const { return world.time().timeScale == 0; }

    GameManager* session = nullptr;

private:
    // Press and release each get a frame of their own, so the menus see the button go down before
    // it comes up. A tap therefore moves the world on by two frames, also while the game is
    // paused.
    void press(const rt::InputEvent& down, const rt::InputEvent& up) {
        input->inject(down);
        world.step(frame);
        input->inject(up);
        world.step(frame);
    }
};

TEST_F(MenuNavigation, InPlayTheArrowsAndEnterReachNoButton) {
    for (SDL_Scancode key : {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN}) tap(key);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(selected(), "none");
    EXPECT_FALSE(paused()) << "the HUD's pause button is not reached by the arrows";
}

TEST_F(MenuNavigation, PauseOpensOnResumeArrowsSkipHiddenButtonsAndEnterOrBackResumes) {
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(paused());
    EXPECT_EQ(selected(), "GamePause/Window/Resume");
    // Without advertising the skip-level button is hidden: down from Home lands on the switches.
    for (const char* lands : {"GamePause/Window/Restart", "GamePause/Window/Home", "GamePause/Window/Sound"}) {
        tap(SDL_SCANCODE_DOWN);
        EXPECT_EQ(selected(), lands);
    }
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(selected(), "GamePause/Window/Music");
    // Sound and Music share one row, so three ups from Music are enough: past Home and Restart to
    // Resume.
    for (int i = 0; i < 3; ++i) tap(SDL_SCANCODE_UP);
    EXPECT_EQ(selected(), "GamePause/Window/Resume");
    tap(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(shown("GamePause"));
    EXPECT_EQ(selected(), "none") << "play gives the keys back to the character";

    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(paused());
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(paused()) << "the pad's B goes back to the game";
}

TEST_F(MenuNavigation, LevelCompleteSelectsNextAndEnterLoadsTheNextLevel) {
    // Level 1 of 3 leaves a level to go to, so Next has a target and the level number can move to
    // 2.
    GlobalValue::levelPlaying = 1;
    GlobalValue::totalLevel = 3;
    session->GameFinish(0);
    seconds(2.3f);
    ASSERT_TRUE(shown("GameFinish"));
    EXPECT_EQ(selected(), "GameFinish/Window/Buttons/Next");
    tap(SDL_SCANCODE_KP_ENTER);
    EXPECT_TRUE(shown("Loading"));
    // The level number moves on when the button is pressed, not when the load is done, so a second
    // press that got through would make it 3.
    EXPECT_EQ(GlobalValue::levelPlaying, 2);
    tap(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(GlobalValue::levelPlaying, 2) << "a second Enter while loading skips no level";
}

TEST_F(MenuNavigation, GameOverAndTheContinueOfferOpenOnTheirFirstButton) {
    // With no lives left the continue offer comes first, and the game-over panel follows once its
    // countdown has run out.
    GlobalValue::SaveLives(0);
    session->GameOver(false);
    seconds(1.1f);
    ASSERT_TRUE(shown("SaveMe"));
    EXPECT_EQ(selected(), "SaveMe/Window/PayCoins");
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(selected(), "SaveMe/Window/PayCoins") << "without advertising the video button is hidden";

    seconds(2.6f);  // the countdown runs out: game over
    EXPECT_FALSE(shown("SaveMe"));
    seconds(2.1f);
    ASSERT_TRUE(shown("Gameover"));
    EXPECT_EQ(selected(), "Gameover/Window/TryAgain");
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(selected(), "Gameover/Window/Home");
}

TEST_F(MenuNavigation, TheCoinsNoticeTakesTheSelectionAndGivesItBackWhenClosed) {
    // Pausing first gives the notice a selection to take over, the Resume button, which must come
    // back when it closes.
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(NotEnoughCoins::Instance, nullptr);
    for (bool byBack : {false, true}) {
        NotEnoughCoins::Instance->ShowUp();
        // No frame is stepped after ShowUp, so the notice has to take the selection within the
        // call itself.
        EXPECT_EQ(selected(), "CoinsNotice/Panel/Window/Ok");
        // B also resumes from the pause panel, so this pass checks that one press closes the
        // notice alone and does not reach the panel beneath.
        if (byBack) tap(SDL_CONTROLLER_BUTTON_B);
        else tap(SDL_SCANCODE_RETURN);
        EXPECT_FALSE(shown("CoinsNotice/Panel"));
        EXPECT_EQ(selected(), "GamePause/Window/Resume");
        EXPECT_TRUE(paused()) << "closing the notice does not resume";
    }
}

}  // namespace
