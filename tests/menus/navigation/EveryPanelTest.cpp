// Every panel of every shipped scene, shown as its menu shows it, worked with the arrows alone:
// its first button is selected, and from there the arrows reach every button it shows without
// ever leaving it. New panels (a shop, a dialogue) are covered as soon as a scene carries them.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menus/navigation/ConsentWindowController.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Application.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/Selectable.h"
#include "session/DeveloperShortcuts.h"
#include "session/GlobalValue.h"
#include "tests/level-data/GameData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Climbs from the entity to the root; the panel itself counts as inside.
bool inside(const rt::Entity& e, const rt::Entity& panel) {
    for (const rt::Entity* p = &e; p; p = p->parent())
        if (p == &panel) return true;
    return false;
}

// Joins the names from the root down, as in "Canvas/Menu/Play". A null entity gives "none", so a
// failure message can also report a lost selection.
std::string path(const rt::Entity* e) {
    if (!e) return "none";
    std::string out = e->name();
    for (const rt::Entity* p = e->parent(); p; p = p->parent()) out = p->name() + "/" + out;
    return out;
}

// One scene name per test. SetUp adds the systems a shipped scene needs to a new world, and walk()
// then searches one panel at a time.
class EveryPanel : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { loadGameData(); }
    void SetUp() override {
        rt::PrefsStore::close();
        // The same size as the bounds that buttons() tests against; change them together.
        rt::Application::setScreenSize(1280, 720);
        GlobalValue::levelPlaying = -1;
        GlobalValue::SaveLives(0);  // the continue offer counts down instead of continuing at once
        input = &world.addSystem(std::make_unique<rt::Input>());
        auto& physics = world.addSystem(std::make_unique<rt::Physics>());
        std::string error;
        ASSERT_TRUE(physics.loadLayerMatrix(rt::Assets::path("layers.json"), error)) << error;
        world.addSystem(rt::Audio::create(true));
        scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        ASSERT_TRUE(scenes->loadList(&error)) << error;
        rt::PrefsStore::instance().setInt(ConsentWindowController::kAcceptedKey, 1);  // a returning player
        DeveloperShortcuts::enabled = true;  // the developers' level list is a panel too
    }
    void TearDown() override {
        rt::PrefsStore::close();
        // This flag and the shortcuts switch are static and would carry over into the next scene's
        // test.
        ConsentWindowController::hasShownConsent = false;
        DeveloperShortcuts::enabled = false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Press and release go into separate frames, so that a second tap of the same key counts as a
    // new press.
    void tap(SDL_Scancode key) {
        input->inject(rt::InputEvent::key(key, true));
        frames(1);
        input->inject(rt::InputEvent::key(key, false));
        frames(1);
    }
    rt::Entity* selected() const { return rt::EventSystem::current() ? rt::EventSystem::current()->selected() : nullptr; }
    /// What a remote can reach on the panel now: its shown, navigable, pressable widgets on the screen.
    std::set<rt::Entity*> buttons(const rt::Entity& panel) const {
        std::vector<rt::Selectable*> all;
        panel.getAllInChildren(all);
        const rt::UiLayout& layout = rt::EventSystem::current()->layout();
        std::set<rt::Entity*> out;
        for (rt::Selectable* s : all) {
            const rt::UiNode* n = layout.find(s->entity());
            if (!n || !s->enabled() || !s->navigable || !s->isInteractable()) continue;
            // The centre decides. A button 100 wide whose left edge is at x = -60 has its centre
            // at -10 and is left out.
            const rt::Vec2 c = n->topLeft + n->size * 0.5f;
            if (c.x >= 0 && c.y >= 0 && c.x <= 1280 && c.y <= 720) out.insert(&s->entity());
        }
        return out;
    }
    // Searches the panel as a graph: widgets are the nodes and the four arrows the edges. It
    // starts from what the panel selects by itself and ends when no arrow finds anything new. A
    // failed ASSERT ends this walk alone, and the caller goes on to the next panel.
    void walk(rt::Entity& panel) {
        SCOPED_TRACE(path(&panel));
        // Shown the way its menu shows it: above the rest of the screen.
        std::vector<rt::Entity*> shownNow;
        if (panel.activeSelf()) panel.setActive(false);  // shown anew, as its menu opens it
        // Hidden parents are shown as well, since a panel under a hidden parent stays invisible.
        // The list runs from the panel outwards and is kept for hiding them again.
        for (rt::Entity* p = &panel; p; p = p->parent())
            if (!p->activeSelf()) {
                shownNow.push_back(p);
                p->setActive(true);
            }
        frames(2);
        const std::set<rt::Entity*> wanted = buttons(panel);
        // A panel without reachable buttons, such as a plain picture, has nothing to select and
        // passes.
        if (!wanted.empty()) {
            rt::Entity* first = selected();
            ASSERT_TRUE(first && inside(*first, panel)) << "shown, it selects " << path(first) << ": Return does nothing on it";
            std::set<rt::Entity*> reached{first};
            std::vector<rt::Entity*> todo{first};
            while (!todo.empty()) {
                rt::Entity* from = todo.back();
                todo.pop_back();
                for (SDL_Scancode arrow : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}) {
                    // The previous arrow may have moved the selection, so each arrow starts again
                    // from the same widget.
                    rt::EventSystem::current()->setSelected(from);
                    tap(arrow);
                    rt::Entity* to = selected();
                    ASSERT_TRUE(to && inside(*to, panel)) << "an arrow from " << path(from) << " leaves the panel for " << path(to);
                    // The insert succeeds the first time a widget is met, so none is queued twice
                    // and the search ends even where arrows run in circles.
                    if (reached.insert(to).second) todo.push_back(to);
                }
            }
            for (rt::Entity* b : wanted) EXPECT_TRUE(reached.count(b)) << path(b) << " cannot be reached with the arrows";
        }
        // Outermost first, the reverse of showing. A panel that was visible at the start was
        // switched off and on above, so it is in the list and ends hidden as well.
        for (auto it = shownNow.rbegin(); it != shownNow.rend(); ++it) (*it)->setActive(false);
        frames(1);
    }

    rt::World world;
    rt::Input* input = nullptr;
    rt::SceneManager* scenes = nullptr;
};

TEST_P(EveryPanel, TheArrowsReachEveryButtonOfEachPanelAndStayInIt) {
    ASSERT_EQ(scenes->loadSceneNow(world, GetParam()), "");
    frames(3);
    std::vector<rt::FocusPanel*> panels;
    world.findObjectsOfType(panels, true);
    // Walking a panel runs frames and presses keys, which can destroy other panels. References
    // notice that, where the raw pointers from the search would dangle.
    std::vector<rt::EntityRef> found;
    for (rt::FocusPanel* p : panels) found.emplace_back(&p->entity());
    for (const rt::EntityRef& p : found)
        if (rt::Entity* e = p.get()) walk(*e);
    // A scene in which no panel is found would pass with nothing checked; the minimum here guards
    // the main menu against that.
    if (GetParam() == "MainMenu") {
        EXPECT_GE(found.size(), 7u) << "the main menu's panels were not found";
    }
}

// GoogleTest asks for the parameters while it registers the tests, before SetUpTestSuite has run,
// so the names come from a scene manager of its own, outside any world.
std::vector<std::string> shippedScenes() {
    rt::SceneManager list;
    list.loadList();
    std::vector<std::string> names;
    for (int i = 0; i < list.sceneCount(); ++i) names.push_back(list.nameAt(i));
    return names;
}

// GoogleTest accepts letters, digits and underscores in these names: "Level 1" becomes "Level_1".
// Names must also stay unique, so two scenes that differ in punctuation alone would clash. The
// cast is needed because isalnum is undefined for negative char values.
std::string testName(const ::testing::TestParamInfo<std::string>& scene) {
    std::string name;
    for (char c : scene.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, EveryPanel, ::testing::ValuesIn(shippedScenes()), testName);

}  // namespace
