#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/System.h"
#include "runtime/input/InputEvent.h"
#include "runtime/input/InputRecorder.h"
#include "runtime/input/InputScript.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

/// Keys, gamepads, the TV remote (its keys arrive as arrows, Return, Keypad Enter and "AC Back"),
/// mouse and touch. Devices and scripts feed InputEvents; they take effect together at the start of
/// each frame, so "pressed" and "released" hold for exactly the frame in which the change happened.
/// Works without a window: then only scripts and inject() feed it.
class Input : public System {
public:
    static constexpr int kMaxPointers = 11;  ///< the mouse (0) and ten touches
    static constexpr Vec2 kUiSize{1280, 720};

    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Hands over one polled SDL event; it takes effect at the start of the next frame.
    void handleEvent(const SDL_Event& event);
    /// Queues a change as if a device made it (on-screen controls, tests).
    void inject(const InputEvent& event);
    /// The window's size in pixels, for mapping mouse positions to UI units.
    void setWindowSize(int width, int height);
    /// Plays a script: each line is applied at the start of the frame it names.
    void play(InputScript script);
    /// Writes every change applied from now on as a script; false, with `error` set, on failure.
    bool record(const std::string& file, uint64_t seed, std::string& error);

    void beginFrame(World& world) override;
    void endFrame(World& world) override;

    /// An SDL key name ("Space", "Left Ctrl", "Keypad Enter"; any case) as a scancode;
    /// SDL_SCANCODE_UNKNOWN when there is no such key.
    static SDL_Scancode scancode(std::string_view name);

    // Keys: held now, went down this frame, went up this frame.
    bool getKey(SDL_Scancode key) const { return key < SDL_NUM_SCANCODES && keys_[key].held; }
    bool getKeyDown(SDL_Scancode key) const { return key < SDL_NUM_SCANCODES && keys_[key].downFrame == frame_; }
    bool getKeyUp(SDL_Scancode key) const { return key < SDL_NUM_SCANCODES && keys_[key].upFrame == frame_; }
    bool getKey(std::string_view name) const { return getKey(scancode(name)); }
    bool getKeyDown(std::string_view name) const { return getKeyDown(scancode(name)); }
    bool getKeyUp(std::string_view name) const { return getKeyUp(scancode(name)); }

    // Gamepad buttons and axes of every connected game controller together.
    bool getButton(SDL_GameControllerButton b) const { return validButton(b) && buttons_[b].held; }
    bool getButtonDown(SDL_GameControllerButton b) const { return validButton(b) && buttons_[b].downFrame == frame_; }
    bool getButtonUp(SDL_GameControllerButton b) const { return validButton(b) && buttons_[b].upFrame == frame_; }
    /// Sticks -1..1 (y down, as SDL reports it), triggers 0..1; small stick values read as 0.
    float getPadAxis(SDL_GameControllerAxis axis) const;

    /// "Horizontal" (left -1, right +1) or "Vertical" (down -1, up +1) from arrows, WASD, the pad
    /// and the left stick. Keys and the d-pad give -1, 0 or 1 at once (the character smooths its
    /// own speed); the stick stays analog past its dead zone. The stronger of the two wins.
    float getAxis(std::string_view name) const;

    /// This frame's pointer changes, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    bool pointerHeld(int id = 0) const { return id >= 0 && id < kMaxPointers && pointers_[id].held; }
    Vec2 pointerPosition(int id) const { return id >= 0 && id < kMaxPointers ? pointers_[id].position : Vec2{}; }
    /// Where a pointer was last seen (the mouse or the latest touch), in UI units.
    Vec2 pointerPosition() const { return lastPointerPosition_; }

private:
    struct Button {
        bool held = false;
        int64_t downFrame = -1;
        int64_t upFrame = -1;
    };
    struct Pointer {
        bool held = false;
        Vec2 position{};
        SDL_FingerID finger = 0;  // the touch that owns this slot
        bool touching = false;    // that touch is down, as far as the queued events go
    };
    enum AxisId { kHorizontal, kVertical };

    static bool validButton(SDL_GameControllerButton b) { return b >= 0 && b < SDL_CONTROLLER_BUTTON_MAX; }
    static int axisId(std::string_view name);
    void queue(const InputEvent& event, bool coalesceMoves);
    void commit(const InputEvent& event);
    bool apply(const InputEvent& event);
    bool applyButton(Button& b, bool down);
    void applyPointer(const PointerEvent& p);
    void handleTouch(const SDL_TouchFingerEvent& f, PointerPhase phase);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void releaseKeys();
    float digitalAxis(int axis) const;
    float stickAxis(int axis) const;
    void warnUnknownAxis(std::string_view name) const;

    int64_t frame_ = 0;
    std::array<Button, SDL_NUM_SCANCODES> keys_{};
    std::array<Button, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> padAxes_{};
    std::array<Pointer, kMaxPointers> pointers_{};
    Vec2 lastPointerPosition_{};
    std::vector<InputEvent> pending_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<SDL_GameController*> controllers_;
    int windowWidth_ = 1280, windowHeight_ = 720;
    InputScript script_;
    size_t nextScriptLine_ = 0;
    InputRecorder recorder_;
    mutable std::vector<std::string> warnedAxes_;
};

}  // namespace rt
