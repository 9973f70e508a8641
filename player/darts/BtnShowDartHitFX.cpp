#include "player/darts/BtnShowDartHitFX.h"

#include "runtime/core/Entity.h"
#include "runtime/data/Instantiate.h"

// The hit shows on the button's centre: a key's press has no pointer, and a touch is on the button.
void BtnShowDartHitFX::OnClick() {
    if (dartFX) rt::instantiateOrLog(world(), *dartFX, &entity());
    cancelInvoke("CallFunction");
    invoke("CallFunction", timeCallFunction);
}

void BtnShowDartHitFX::CallFunction() {
    if (rt::Entity* target = targetScript.get()) target->sendMessage(functionCall);
}
