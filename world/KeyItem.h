#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/IKeySource.h"

/// A key lying in the level: the character takes it by touching it, and the session then holds
/// the key flag that gates wait for.
class KeyItem final : public rt::Behaviour, public IKeySource {
public:
    const rt::AudioClip* sound = nullptr;
    rt::TemplateRef effect;  ///< pooled effect shown where the key was taken

    bool givesKey() const override { return true; }
    void start() override;
    void onTriggerEnter(rt::Collider& other) override;
};
