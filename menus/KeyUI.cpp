#include "menus/KeyUI.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Image.h"
#include "session/GameManager.h"

KeyUI* KeyUI::Instance = nullptr;

void KeyUI::awake() {
    Instance = this;
    anim = entity().get<rt::Animator>();
    frame_ = entity().get<rt::SpriteRenderer>();
    image_ = entity().get<rt::Image>();
}

void KeyUI::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The HUD is hidden while the character is down: a key taken meanwhile shows when it comes back.
void KeyUI::onEnable() {
    if (anim && GameManager::Instance) anim->setBool("got", GameManager::Instance->isHasKey());
}

void KeyUI::Get() {
    if (anim) anim->setBool("get", true);
}

void KeyUI::Used() {
    if (!anim) return;
    anim->setTrigger("use");
    anim->setBool("get", false);
    anim->setBool("got", false);
}

void KeyUI::lateUpdate() {
    if (frame_ && image_) image_->sprite = frame_->sprite;
}
