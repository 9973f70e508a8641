/*
 * Enters the dart behaviours in the global TypeRegistry, tying string names to member pointers for
 * fields and operations. The strings do not follow the C++ names: renaming a member leaves its
 * registered name as it was until the string is changed too.
 */
#include "player/darts/DartRegistration.h"

#include "player/darts/BtnDartUI.h"
#include "player/darts/BtnShowDartHitFX.h"
#include "player/darts/CooldownBtn.h"
#include "player/darts/DartButtonManager.h"
#include "player/darts/DartButtonUI.h"
#include "player/darts/DartChooseUiFx.h"
#include "runtime/core/TypeRegistry.h"

void registerDartBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    // SpawnDartFX is not an operation here: DartButtonUI calls it directly with a point and uses
    // its result.
    r.add<DartButtonManager>("DartButtonManager")
        .field("dartUiFx", &DartButtonManager::dartUiFx)
        .field("isWorking", &DartButtonManager::isWorking)
        .operation("CallButtonAction", &DartButtonManager::CallButtonAction);
    // OnClick has to be listed for a click bound in data to reach it.
    r.add<DartButtonUI>("DartButtonUI")
        .field("target", &DartButtonUI::target)
        .field("targetTag", &DartButtonUI::targetTag)
        .field("message", &DartButtonUI::message)
        .field("setValue", &DartButtonUI::setValue)
        .operation("OnClick", &DartButtonUI::OnClick)
        .operation("CallFunction", &DartButtonUI::CallFunction);
    r.add<DartChooseUiFx>("DartChooseUiFx")
        .field("callFunctionDelay", &DartChooseUiFx::callFunctionDelay)
        .field("hitFX", &DartChooseUiFx::hitFX)
        .field("startSound", &DartChooseUiFx::startSound)
        .field("hitSound", &DartChooseUiFx::hitSound)
        .field("shakeCamera", &DartChooseUiFx::shakeCamera)
        .operation("Hit", &DartChooseUiFx::Hit);
    // The class also passes the string CallFunction to invoke and cancelInvoke, so a rename has to
    // cover those calls.
    r.add<BtnShowDartHitFX>("BtnShowDartHitFX")
        .field("dartFX", &BtnShowDartHitFX::dartFX)
        .field("targetScript", &BtnShowDartHitFX::targetScript)
        .field("timeCallFunction", &BtnShowDartHitFX::timeCallFunction)
        .field("functionCall", &BtnShowDartHitFX::functionCall)
        .operation("OnClick", &BtnShowDartHitFX::OnClick)
        .operation("CallFunction", &BtnShowDartHitFX::CallFunction);
    r.add<BtnDartUI>("BtnDartUI");
    // since_ is left out: it is run-time state that lateUpdate works out from the manager's flag.
    r.add<CooldownBtn>("CooldownBtn").field("shade", &CooldownBtn::shade).field("seconds", &CooldownBtn::seconds);
}
