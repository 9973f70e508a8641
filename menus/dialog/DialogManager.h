#pragma once
#include <vector>

#include "menus/dialog/Dialogs.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"

class DialogUITrigger;
class TextTyper;

/// The level's dialogue panel: the two speakers' portraits, the silent one tinted, and a speech box
/// on the side of the one who talks, typing the line. A press (the panel's button: Return, pad A,
/// a touch) first completes a line still typing, then goes on to the next; after the last line
/// the session plays again and the trigger that began it takes over.
class DialogManager final : public rt::Behaviour {
public:
    /// The level's dialogue panel; set when it starts, cleared when it goes.
    static DialogManager* Instance;

    // Configured.
    rt::EntityRef Panel;
    rt::EntityRef leftIconImage, rightIconImage;  ///< the speakers' portraits (UI images)
    rt::Color colorNoTalk{1, 1, 1, 1};             ///< tint of the silent speaker
    rt::EntityRef LeftDialog, RightDialog;         ///< the two speech boxes (TextTyper), hidden but one
    const rt::AudioClip* openSound = nullptr;      ///< as the panel opens

    // Run-time state.
    std::vector<Dialogs> dialogs;
    int currentDialog = 0;  ///< index of the next line
    int totalDialogs = 0;
    bool isWorking = false;
    rt::EntityRef talkingGuy;
    bool disableWhenDone = true;
    bool isFinishLevel = false;
    DialogUITrigger* currentTrigger = nullptr;
    rt::EntityRef currentDialogue;  ///< the speech box on screen

    /// Opens the panel on the first of `_dialog`; ignored while a dialogue runs.
    void StartDialog(const std::vector<Dialogs>& _dialog, rt::Entity* obj, bool _disableWhenDone, bool _isFinishLevel,
                     bool _hideIconImage, DialogUITrigger* _currentTrigger);
    /// The panel's press: completes the line being typed, else shows the next, else ends.
    void Next();
    /// Ends the dialogue at once.
    void Skip();
    void ShowLeft();
    void ShowLRight();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showBox(const rt::EntityRef& box, const rt::EntityRef& hidden);
    void tint(const rt::EntityRef& image, rt::Color color, const rt::Sprite& sprite) const;
    TextTyper* typer() const;
};
