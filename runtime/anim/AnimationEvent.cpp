/*
 * Turns a JSON "events" list into AnimationEvent entries, checking each value's type before
 * reading it and throwing at the first bad entry, so a caller gets the whole list or nothing.
 */
#include "runtime/anim/AnimationEvent.h"

#include "runtime/core/LoadError.h"

namespace rt {

std::vector<AnimationEvent> AnimationEvent::readList(const Json& list, const std::string& file) {
    std::vector<AnimationEvent> events;
    if (!list.is_array()) throw LoadError(file + ": \"events\" must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& j = list[i];
        // Throws every time, so the code after a failed check is not reached and may rely on the
        // type just tested.
        const auto fail = [&](const std::string& what) {
            throw LoadError(file + ": events[" + std::to_string(i) + "]: " + what);
        };
        if (!j.is_object()) fail("expected an object");
        AnimationEvent e;
        // Only the slash is required here; whether such a clip exists is not checked.
        if (!j.contains("clip") || !j["clip"].is_string() || j["clip"].get<std::string>().find('/') == std::string::npos)
            fail("\"clip\" must be a clip \"sheet/clip\"");
        e.clip = j["clip"].get<std::string>();
        if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<int>() < 0)
            fail("\"frame\" must be a frame number from 0");
        e.frame = j["frame"].get<int>();
        if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty())
            fail("\"operation\" must name an operation");
        e.operation = j["operation"].get<std::string>();
        if (const auto arg = j.find("arg"); arg != j.end()) {
            // Integers are tested first because is_number accepts them too: 1 stays an int, 1.5
            // becomes a float. A missing or null "arg" leaves the value empty.
            if (arg->is_boolean()) e.arg = arg->get<bool>();
            else if (arg->is_number_integer()) e.arg = arg->get<int>();
            else if (arg->is_number()) e.arg = arg->get<float>();
            else if (arg->is_string()) e.arg = arg->get<std::string>();
            else if (!arg->is_null()) fail("\"arg\" must be a bool, number or string");
        }
        events.push_back(std::move(e));
    }
    return events;
}

}  // namespace rt
