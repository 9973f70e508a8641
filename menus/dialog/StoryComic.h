#pragma once
#include <string>
#include <vector>

#include "menus/dialog/SceneData.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// A story comic scene: after `delay`, its pages come one after another, each with its caption
/// typed and its picture brought on, for the page's time; after the last, the black screen fades
/// in and the scene it names loads. Skipping goes straight to the load. Either way the saved
/// progress remembers the comic as seen.
class StoryComic final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef anim;                   ///< an Animator turned a page by `animNextScene`, optional
    rt::EntityRef textTyper;              ///< the caption's TextTyper
    rt::EntityRef textObj;                ///< the caption, hidden until the first page
    std::string animNextScene = "next";
    float delay = 1;                      ///< game seconds before the first page
    std::string nextSceneName = "MainMenu";
    rt::EntityRef LoadingObj;
    const rt::AudioClip* backgroundMusic = nullptr;
    std::vector<SceneData> sceneDatas;
    rt::EntityRef slider, progressText;   ///< the loading bar and its text, optional

    /// Stops the pages and loads the next scene (the skip button).
    void Skip();
    /// Shows the loading screen and loads `nextSceneName`.
    void LoadScene();
    /// Whether the load has begun.
    bool loading() const { return loading_; }

    void start() override;

private:
    rt::Routine play();
    void showPage(const SceneData& page) const;
    rt::Routine load();

    bool loading_ = false;
};
