// An input script: read, and every line it took written back must read as the same event.
#include <cstdlib>
#include <string_view>

#include "runtime/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<rt::InputScript> script = rt::InputScript::parse(text, "fuzzed.input", error);
    if (!script) return 0;
    for (const rt::InputScript::Line& line : script->lines()) {
        const std::string written = rt::InputScript::format(line.frame, line.event);
        if (written.empty()) continue;
        const std::optional<rt::InputScript> again = rt::InputScript::parse(written, "rewritten.input", error);
        if (!again || again->lines().size() != 1 || again->lines()[0].frame != line.frame ||
            rt::InputScript::format(again->lines()[0].frame, again->lines()[0].event) != written)
            std::abort();  // a recording that does not replay what was pressed
    }
    return 0;
}
