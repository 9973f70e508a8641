/*
 * Keeps a symmetric bit table of layer pairs and fills it from JSON. set writes each pair into
 * both rows, so lookups agree in either order. load fills a separate table and assigns it only
 * once the whole list has been checked, so a failed load leaves the current table as it was.
 */
#include "runtime/physics/LayerMatrix.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace rt {

void LayerMatrix::set(int a, int b, bool collide) {
    // Wraps indices into 0 to 31, so shifts and row accesses stay in range: 33 becomes 1 and -1
    // becomes 31.
    const auto ua = static_cast<size_t>(a & 31), ub = static_cast<size_t>(b & 31);
    if (collide) {
        rows_[ua] |= 1u << ub;
        rows_[ub] |= 1u << ua;
    } else {
        rows_[ua] &= ~(1u << ub);
        rows_[ub] &= ~(1u << ua);
    }
}

bool LayerMatrix::load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the layer collision matrix";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file + ": not a JSON object";
        return false;
    }
    // Starts with all pairs colliding, so pairs ignored by an earlier load do not linger.
    LayerMatrix read;
    if (j.contains("collision")) {
        const nlohmann::json& section = j["collision"];
        if (!section.is_object() || !section.contains("ignore") || !section["ignore"].is_array()) {
            error = file + ": collision: expected {\"ignore\": [[layer, layer], ...]}";
            return false;
        }
        const nlohmann::json& pairs = section["ignore"];
        for (size_t i = 0; i < pairs.size(); ++i) {
            const std::string where = file + ": collision.ignore[" + std::to_string(i) + "]: ";
            const nlohmann::json& p = pairs[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                error = where + "expected two layer names";
                return false;
            }
            const int a = Layers::index(p[0].get<std::string>()), b = Layers::index(p[1].get<std::string>());
            if (a < 0 || b < 0) {
                error = where + "unknown layer \"" + p[a < 0 ? 0 : 1].get<std::string>() + "\"";
                return false;
            }
            read.set(a, b, false);
        }
    }
    *this = read;
    return true;
}

}  // namespace rt
