#pragma once
#include <string>
#include <vector>

#include "menus/mainmenu/HelpRow.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
struct FieldInfo;
class TypeInfo;
}

/// Fills the help's two columns with every control, from the key data the levels use: the `rows`
/// in their order, then a row for each key of that data that no row names, labelled after its
/// field ("keyPowerDart" reads "power dart"), so a control added to the data shows up by itself.
class ControlsHelp final : public rt::Behaviour {
public:
    rt::TemplateRef controls;                            ///< the template holding the key data
    std::string keysBehaviour = "DefaultValueKeyboard";  ///< its behaviour whose key fields are listed
    std::vector<HelpRow> rows;                           ///< lines written as given, before the others
    rt::EntityRef keysText, actionsText;                 ///< the two columns

    /// Each time the help is shown, so it reads the data as it is.
    void onEnable() override;

private:
    struct Line {
        std::string keys, action;
    };
    std::vector<Line> lines() const;
    std::string fillIn(const std::string& pattern, const rt::TypeInfo& type, const rt::Json& data, std::vector<bool>& listed) const;
    const rt::Json* keyData() const;
    static std::string keyName(const rt::Json& data, const rt::FieldInfo& field);
    static std::string labelOf(const std::string& fieldName);
};
