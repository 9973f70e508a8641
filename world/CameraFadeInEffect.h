#pragma once
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/render/RenderPass.h"

/// The level's opening fade: the whole screen starts covered in `color`, which clears over `time`
/// game seconds; then the entity removes itself. Drawn over the UI.
class CameraFadeInEffect final : public rt::Behaviour, public rt::RenderPass {
public:
    std::string whiteTexture;         ///< assets-relative image tinted over the screen; empty fills plainly
    rt::Color color = rt::Color::black();  ///< the starting cover
    float time = 1;                   ///< game seconds to clear
    float currentTime = 0;
    rt::Color colorLerp;              ///< the cover this frame

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    void render(rt::World& world, rt::RenderContext& context) override;
};
