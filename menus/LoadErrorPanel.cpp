#include "menus/LoadErrorPanel.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/ui/Text.h"

namespace {

constexpr size_t kMaxReasonLength = 140;  // two lines of the panel

void setText(const rt::EntityRef& ref, std::string value) {
    rt::Entity* e = ref.get();
    if (auto* text = e ? e->get<rt::Text>() : nullptr) text->text = std::move(value);
}

// "<folders>/Coin.json" as "Coin.json": a player needs the names; the full paths are in the log.
std::string withoutFolders(const std::string& part) {
    std::error_code ec;
    return std::filesystem::is_regular_file(part, ec) ? std::filesystem::path(part).filename().string() : part;
}

}  // namespace

void LoadErrorPanel::Show(const std::string& error) {
    std::vector<std::string> parts;  // "<file>: <place>: <file it uses>: <what is wrong>"
    for (size_t start = 0; start <= error.size();) {
        const size_t cut = std::min(error.find(": ", start), error.size());
        parts.push_back(withoutFolders(error.substr(start, cut - start)));
        start = cut + 2;
    }
    std::string reason;
    for (size_t i = 1; i < parts.size(); ++i) reason += (i > 1 ? ": " : "") + parts[i];
    if (reason.size() > kMaxReasonLength) reason = reason.substr(0, kMaxReasonLength - 3) + "...";
    setText(fileText, parts.front());
    setText(reasonText, reason);
}

void LoadErrorPanel::BackToMenu() {
    if (auto* scenes = world().system<rt::SceneManager>()) scenes->loadScene(menuScene);
}
