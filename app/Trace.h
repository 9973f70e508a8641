#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class World;
}

namespace app {

/// Writes one JSON line per frame: the runtime's own fields, then what each contributor adds
/// (the game's state, player, camera, progress), then the watched fields.
class Trace {
public:
    using Contributor = std::function<void(rt::World&, nlohmann::ordered_json&)>;

    /// Opens the file ("-" = standard output); false with `error` set when it cannot.
    bool open(const std::string& file, std::string& error);
    void addContributor(Contributor c) { contributors_.push_back(std::move(c)); }
    /// Checks the watched names against the registry; false with `error` naming the first unknown.
    bool setWatch(const std::vector<std::string>& watch, std::string& error);
    void writeFrame(rt::World& world, const std::string& scene);
    void close();
    ~Trace() { close(); }

    /// A number rounded for the trace, so rows stay short and readable.
    static double round(double v);

private:
    struct Watch {
        std::string key, entity, type, field;  // an empty entity: the first live instance of the type
    };
    std::FILE* out_ = nullptr;
    bool ownsFile_ = false;
    std::vector<Contributor> contributors_;
    std::vector<Watch> watch_;
};

}  // namespace app
