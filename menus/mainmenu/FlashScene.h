#pragma once
#include <memory>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

namespace rt {
struct SceneLoad;
}

/// The splash screen: shows the rectangular banner, waits, then loads the first real scene with a
/// progress bar.
class FlashScene final : public rt::Behaviour {
public:
    std::string sceneLoad = "scene name";
    float delay = 2;           ///< game seconds before the load starts
    rt::EntityRef slider;      ///< optional
    rt::EntityRef progressText;  ///< optional

    /// The scene being loaded, or null before the delay has passed.
    const rt::SceneLoad* loading() const { return loading_.get(); }

    void start() override;

private:
    rt::Routine waitThenLoad();

    std::shared_ptr<const rt::SceneLoad> loading_;
};
