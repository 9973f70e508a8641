#pragma once
#include <vector>

#include "menus/dialog/Dialogs.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// A meeting in the level: the character walking into the region is held, the camera's sideways
/// bounds close around the place and the view pans to it, a hidden boss may show itself, and the
/// dialogue runs. Afterwards it may hand over a key, start the boss and change the music, and the
/// character plays on.
class DialogUITrigger final : public rt::Behaviour {
public:
    // Configured.
    bool isFinishLevel = false;
    bool disableWhenDone = false;       ///< the region goes once the meeting is over
    bool canTalkAgain = false;
    bool hideSmallFaceIcon = false;
    bool givePlayerAKey = false;
    const rt::AudioClip* soundDetectPlayer = nullptr;
    std::vector<Dialogs> dialogs;       ///< the first meeting's lines
    std::vector<Dialogs> talkAgainDialogs;
    bool hideBossOnStart = false;
    rt::TemplateRef showBossEffect;
    const rt::AudioClip* bossVisibleSound = nullptr;
    bool activeBoss = false;
    rt::EntityRef bossObject;           ///< an entity whose boss has a Play operation
    bool changeMusic = true;
    const rt::AudioClip* music = nullptr;
    float musicVolume = 0.8f;
    float limitLeftPos = 3;             ///< the view's left bound, units left of the region
    float limitRightPos = 7;            ///< its right bound, units right of the region
    bool setCameraLimitMin = true;
    bool setCameraLimitMax = true;
    rt::TemplateRef keyItem;

    // Run-time state.
    bool isTalk = false;
    bool isTalking = false;
    bool isTakingFinish = false;
    bool isGaveAKey = false;
    bool isFirstTalk = true;

    /// Runs the after-dialogue sequence (the dialogue panel calls it as it closes).
    void FinishDialog();

    void start() override;
    void onTriggerEnter(rt::Collider& other) override;

private:
    rt::Routine meet();
    rt::Routine panCamera(float leftBound);
    rt::Routine afterDialogue();
};
