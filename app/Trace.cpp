/*
 * Builds one JSON object per frame and writes it as a line. The runtime's fields come first, then
 * the contributors add theirs in the order they were added, then the watched fields. open and
 * setWatch come before the first frame; without an open file no row is built.
 */
#include "app/Trace.h"

#include <cmath>

#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace app {

// Keeps four decimals: 1.234567 becomes 1.2346. Adding 0.0 turns a negative zero into plain zero,
// so -0.00001 is written as 0.0 and not -0.0.
double Trace::round(double v) { return std::round(v * 10000.0) / 10000.0 + 0.0; }

bool Trace::open(const std::string& file, std::string& error) {
    // ownsFile_ stays false here, so standard output is never closed as if it were our file.
    if (file == "-") {
        out_ = stdout;
        return true;
    }
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        error = "cannot write the trace file " + file;
        return false;
    }
    ownsFile_ = true;
    return true;
}

bool Trace::setWatch(const std::vector<std::string>& watch, std::string& error) {
    for (const std::string& w : watch) {
        // "Type.field", or "Entity name/Type.field" for one named entity.
        const size_t slash = w.rfind('/');
        const std::string named = slash == std::string::npos ? "" : w.substr(0, slash);
        const std::string typeField = slash == std::string::npos ? w : w.substr(slash + 1);
        const size_t dot = typeField.find('.');
        Watch entry{w, named, typeField.substr(0, dot), dot == std::string::npos ? "" : typeField.substr(dot + 1)};
        const rt::TypeInfo* type = rt::TypeRegistry::global().find(entry.type);
        if (!type) {
            error = "--watch: no behaviour class named \"" + entry.type + "\"";
            return false;
        }
        if (!type->field(entry.field)) {
            error = "--watch: " + entry.type + " has no field \"" + entry.field + "\"";
            return false;
        }
        watch_.push_back(std::move(entry));
    }
    return true;
}

void Trace::writeFrame(rt::World& world, const std::string& scene) {
    if (!out_) return;
    nlohmann::ordered_json row;
    row["frame"] = world.time().frameCount;
    row["time"] = round(world.time().time);
    row["scene"] = scene;
    for (const Contributor& c : contributors_) c(world, row);
    if (!watch_.empty()) {
        nlohmann::ordered_json watched = nlohmann::ordered_json::object();
        for (const Watch& w : watch_) {
            nlohmann::json value;  // null until a live instance exists
            world.forEachEntity([&](rt::Entity& e) {
                // The walk over the entities is not stopped early; once a value is found, the
                // remaining ones return here.
                if (!value.is_null() || !e.activeInHierarchy() || (!w.entity.empty() && e.name() != w.entity)) return;
                for (const auto& b : e.behaviours())
                    if (b->type() && b->type()->name == w.type) {
                        // setWatch has already checked that the field exists, so the lookup is
                        // used without a test.
                        value = b->type()->field(w.field)->write(*b);
                        break;
                    }
            });
            watched[w.key] = value;
        }
        row["watch"] = watched;
    }
    // dump() without an indent escapes line breaks inside strings, so a row stays one line.
    const std::string line = row.dump();
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
}

void Trace::close() {
    if (!out_) return;
    if (ownsFile_) std::fclose(out_);
    else std::fflush(out_);
    out_ = nullptr;
    ownsFile_ = false;
}

}  // namespace app
