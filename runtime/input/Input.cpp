/*
 * Turns SDL events, script lines and injected changes into one state of keys, pads and pointers.
 * handleEvent() and inject() append to pending_, and beginFrame() applies due script lines and
 * then that queue through commit() and apply(). An applied button change is stamped with the frame
 * number, and the down and up queries compare the stamp with frame_. beginFrame() is what moves
 * frame_ on, so it has to run in each frame before anything queries the input.
 */
#include "runtime/input/Input.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/core/World.h"

namespace rt {
namespace {

constexpr float kStickDeadZone = 0.19f;
constexpr size_t kReservedEvents = 64;  // room for a busy frame without allocating

struct AxisBinding {
    SDL_Scancode negativeKeys[2];
    SDL_Scancode positiveKeys[2];
    SDL_GameControllerButton negativePad, positivePad;
    SDL_GameControllerAxis stick;
    float stickSign;  // SDL's stick y points down; "Vertical" points up
};

// Indexed by AxisId, so the rows must stay in the order kHorizontal, kVertical.
constexpr AxisBinding kAxes[] = {
    {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
     SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 1},
    {{SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, {SDL_SCANCODE_UP, SDL_SCANCODE_W},
     SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -1},
};

// Compares magnitudes but keeps the sign: larger(-1, 0.6) is -1. On a tie the first argument wins,
// which in getAxis() is the keys and d-pad.
float larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

float axisFromSdl(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

Input::Input() {
    pending_.reserve(kReservedEvents);
    pointerEvents_.reserve(kReservedEvents);
}

Input::~Input() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

SDL_Scancode Input::scancode(std::string_view name) {
    char buf[64];
    if (name.empty() || name.size() >= sizeof buf) return SDL_SCANCODE_UNKNOWN;
    name.copy(buf, name.size());
    buf[name.size()] = '\0';
    return SDL_GetScancodeFromName(buf);
}

void Input::setWindowSize(int width, int height) {
    // Mouse positions are divided by these sizes, so a size of 0 must not get through.
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
}

void Input::play(InputScript script) {
    script_ = std::move(script);
    nextScriptLine_ = 0;
}

bool Input::record(const std::string& file, uint64_t seed, std::string& error) {
    return recorder_.open(file, seed, error);
}

void Input::inject(const InputEvent& event) { queue(event, false); }

void Input::queue(const InputEvent& e, bool coalesceMoves) {
    // A burst of mouse or stick motion within one frame only matters for where it ended.
    if (coalesceMoves && !pending_.empty()) {
        // Only the newest queued event is a candidate, so order is kept: move, down, move stays
        // three events, and the press still follows the position it came after.
        InputEvent& last = pending_.back();
        const bool sameAxis = e.kind == InputEvent::Kind::PadAxis && last.kind == e.kind && last.code == e.code;
        const bool sameMove = e.kind == InputEvent::Kind::Pointer && last.kind == e.kind &&
                              last.pointer.id == e.pointer.id && last.pointer.phase == PointerPhase::Move &&
                              e.pointer.phase == PointerPhase::Move;
        if (sameAxis || sameMove) {
            last = e;
            return;
        }
    }
    pending_.push_back(e);
}

void Input::handleEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!ev.key.repeat) queue(InputEvent::key(ev.key.keysym.scancode, ev.type == SDL_KEYDOWN), false);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            queue(InputEvent::padButton(ev.cbutton.button, ev.type == SDL_CONTROLLERBUTTONDOWN), false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            queue(InputEvent::padAxis(ev.caxis.axis, axisFromSdl(ev.caxis.value)), true);
            break;
        // For this event `which` is a device index; for the removal below it is an instance id,
        // hence the different lookups.
        case SDL_CONTROLLERDEVICEADDED: openController(ev.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(ev.cdevice.which); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            // Window pixels become UI units: in a window 1920 wide, x = 960 gives 960 * 1280 /
            // 1920 = 640.
            const Vec2 p{ev.button.x * kUiSize.x / windowWidth_, ev.button.y * kUiSize.y / windowHeight_};
            queue(InputEvent::touch({0, ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, p}), false);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p{ev.motion.x * kUiSize.x / windowWidth_, ev.motion.y * kUiSize.y / windowHeight_};
            queue(InputEvent::touch({0, PointerPhase::Move, p}), true);
            break;
        }
        case SDL_FINGERDOWN: handleTouch(ev.tfinger, PointerPhase::Down); break;
        case SDL_FINGERMOTION: handleTouch(ev.tfinger, PointerPhase::Move); break;
        case SDL_FINGERUP: handleTouch(ev.tfinger, PointerPhase::Up); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseKeys();  // their key-ups go elsewhere
            break;
        default: break;
    }
}

// Maps SDL's finger ids to the small pointer ids 1 to 10. `touching` changes here, at queue time,
// while `held` waits for beginFrame(), so two fingers landing in one frame get different slots. A
// finger that finds no free slot is ignored, and so are its later moves and its release.
void Input::handleTouch(const SDL_TouchFingerEvent& f, PointerPhase phase) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already speaks for itself
    // Touches take the slots after the mouse's: a finger going down takes the first free one.
    int slot = -1;
    for (int i = 1; i < kMaxPointers && slot < 0; ++i)
        if (phase == PointerPhase::Down ? !pointers_[i].touching
                                        : pointers_[i].touching && pointers_[i].finger == f.fingerId)
            slot = i;
    if (slot < 0) return;
    pointers_[slot].finger = f.fingerId;
    pointers_[slot].touching = phase != PointerPhase::Up;
    queue(InputEvent::touch({slot, phase, {f.x * kUiSize.x, f.y * kUiSize.y}}), phase == PointerPhase::Move);
}

void Input::openController(int deviceIndex) {
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(c);
    else Log::warning(std::string("Cannot open game controller: ") + SDL_GetError());
}

void Input::closeController(SDL_JoystickID id) {
    const auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    // A pad pulled out while a button was held must not leave the button down.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (buttons_[b].held) queue(InputEvent::padButton(b, false), false);
    // An axis keeps its last value until another event arrives, so a stick left deflected would go
    // on steering.
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (padAxes_[a] != 0) queue(InputEvent::padAxis(a, 0), false);
}

// Queues key-ups instead of clearing the state, so the releases take effect in the next
// beginFrame(), show in getKeyUp() and are recorded.
void Input::releaseKeys() {
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k)
        if (keys_[k].held) queue(InputEvent::key(k, false), false);
}

void Input::beginFrame(World& world) {
    // Set first, because applyButton() and the recorder use frame_ for the events committed below.
    frame_ = world.time().frameCount;
    pointerEvents_.clear();
    const auto& lines = script_.lines();
    while (nextScriptLine_ < lines.size() && lines[nextScriptLine_].frame <= frame_) commit(lines[nextScriptLine_++].event);
    // Device events come after script lines, so if both change one control in a frame, the device
    // has the last word.
    for (const InputEvent& e : pending_) commit(e);
    pending_.clear();
}

void Input::commit(const InputEvent& e) {
    // apply() returns false for a key, button or axis that already has that state and for codes
    // out of range; such events are not recorded.
    if (apply(e) && recorder_.isOpen()) recorder_.write(frame_, e);
}

void Input::endFrame(World&) {
    if (recorder_.isOpen()) recorder_.flush();
}

// The two stamps are separate, so a tap that goes down and up within frame 40 leaves held false
// but both stamps at 40: getKeyDown() and getKeyUp() are both true in that frame. A repeated state
// leaves the stamps alone, or a second key-down would look like a new press.
bool Input::applyButton(Button& b, bool down) {
    if (b.held == down) return false;
    b.held = down;
    (down ? b.downFrame : b.upFrame) = frame_;
    return true;
}

bool Input::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // Code 0 is refused, so keys_[0] is never held and a query by a name that scancode()
            // cannot find reads false.
            return e.code > SDL_SCANCODE_UNKNOWN && e.code < SDL_NUM_SCANCODES && applyButton(keys_[e.code], e.down);
        case InputEvent::Kind::PadButton:
            return validButton(static_cast<SDL_GameControllerButton>(e.code)) && applyButton(buttons_[e.code], e.down);
        case InputEvent::Kind::PadAxis:
            if (e.code < 0 || e.code >= SDL_CONTROLLER_AXIS_MAX || padAxes_[e.code] == e.value) return false;
            padAxes_[e.code] = e.value;
            return true;
        case InputEvent::Kind::Pointer:
            if (e.pointer.id < 0 || e.pointer.id >= kMaxPointers) return false;
            applyPointer(e.pointer);
            return true;
    }
    return false;
}

void Input::applyPointer(const PointerEvent& p) {
    Pointer& slot = pointers_[p.id];
    slot.position = p.position;
    if (p.phase != PointerPhase::Move) slot.held = p.phase == PointerPhase::Down;
    lastPointerPosition_ = p.position;
    pointerEvents_.push_back(p);
}

float Input::getPadAxis(SDL_GameControllerAxis axis) const {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return 0;
    const float v = padAxes_[axis];
    // At 0.595 the result below is (0.595 - 0.19) / 0.81 = 0.5. It grows from 0 at the edge of the
    // zone instead of jumping to 0.19, and copysign puts the direction back.
    if (std::fabs(v) < kStickDeadZone) return 0;
    // Rescaled past the dead zone so that the stick still reaches every value from 0 to 1.
    return std::copysign((std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// Opposite directions cancel and doubled ones are clamped: Left and A together sum to -2 and give
// -1; Left and D give 0.
float Input::digitalAxis(int axis) const {
    const AxisBinding& a = kAxes[axis];
    float v = 0;
    for (SDL_Scancode k : a.negativeKeys) v -= keys_[k].held ? 1.0f : 0.0f;
    for (SDL_Scancode k : a.positiveKeys) v += keys_[k].held ? 1.0f : 0.0f;
    v += (buttons_[a.positivePad].held ? 1.0f : 0.0f) - (buttons_[a.negativePad].held ? 1.0f : 0.0f);
    return std::clamp(v, -1.0f, 1.0f);
}

float Input::stickAxis(int axis) const { return getPadAxis(kAxes[axis].stick) * kAxes[axis].stickSign; }

int Input::axisId(std::string_view name) {
    if (name == "Horizontal") return kHorizontal;
    if (name == "Vertical") return kVertical;
    return -1;
}

void Input::warnUnknownAxis(std::string_view name) const {
    // Callers may ask every frame, so an unknown name is logged only once.
    if (std::find(warnedAxes_.begin(), warnedAxes_.end(), name) != warnedAxes_.end()) return;
    warnedAxes_.emplace_back(name);
    Log::warning("Unknown input axis \"" + std::string(name) + "\" (there are \"Horizontal\" and \"Vertical\")");
}

float Input::getAxis(std::string_view name) const {
    const int a = axisId(name);
    if (a < 0) {
        warnUnknownAxis(name);
        return 0;
    }
    return larger(digitalAxis(a), stickAxis(a));
}

}  // namespace rt
