#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/render/Sprite.h"

/// A region that opens the tutorial with its picture the first time the character is in it while
/// the level plays (not over the start panel), and never again in this game: the saved progress
/// remembers each flag by `tutorialName`. A level played directly (a test level) shows none.
class TutorialFlag final : public rt::Behaviour {
public:
    rt::Sprite tutorialSprite;
    std::string tutorialName;  ///< the flag's key in the saved progress; empty: shown once per play

    void start() override;
    void onTriggerEnter(rt::Collider& other) override { tryOpen(other); }
    void onTriggerStay(rt::Collider& other) override { tryOpen(other); }

private:
    std::string savedKey() const { return "Tutorial_" + tutorialName; }
    void tryOpen(rt::Collider& other);
    void disableRegion();

    bool shown_ = false;
};
